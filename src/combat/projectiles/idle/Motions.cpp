#include "combat/projectiles/idle/Motions.hpp"

#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"

namespace solvarin {

void RotateMove(Node& projectile, Vec2 target, float speed) {
    const Vec2 heading = (target - projectile.Position()).Normalized();
    projectile.SetLocalRotation(heading.Angle());
    projectile.SetPosition(projectile.Position() + heading * speed * Time::FixedDelta);
}

std::vector<Vec2> EvaluateSlerpPoints(Vec2 start, Vec2 end, float centerOffset) {
    constexpr int Steps = 10;
    const Vec2 centre = (start + end) / 2 - Vec2{0, centerOffset};
    const Vec2 from = start - centre;
    const Vec2 to = end - centre;
    const float sweep = std::atan2(Cross(from, to), Dot(from, to)) * RadiansToDegrees;

    std::vector<Vec2> points;
    for (int step = 0; step <= Steps; ++step) {
        const float progress = Fraction(step, Steps);
        const float radius = Lerp(from.Length(), to.Length(), progress);
        points.push_back(centre + from.Normalized().Rotated(sweep * progress) * radius);
    }
    return points;
}

} // namespace solvarin
