#pragma once

#include "engine/base/Color.hpp"
#include "engine/routines/Routine.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <string_view>
#include <vector>

namespace solvarin {

class Node;
class ScreenOverlay;

/// Underlines big moments with the whole screen, and stages the attacks of monsters; reached as `Game().ScreenEfx()`.
/// Times are seconds.
class ScreenEffects : public WorldPart {
public:
    explicit ScreenEffects(GameManager& game);

    void Efx_ShakeCamera(float strength, float duration, float delay);
    void ZoomCamera(float size, float duration);

    // Each fades in, stays for `timeDelay` and fades out. Without `set` it is gone at once.
    void Efx_DarkSky(bool set, float timeDelay);
    void Efx_DarkSkyBichlam(bool set, float timeDelay);
    void Efx_FlashBlind(bool set, float timeDelay);
    /// The sky flashes, and then blinks white and dark in turns until `duration` is over.
    void Run_Efx_DarkSky(float duration, float interval);
    /// A built-in picture behind the map, for so many fixed steps.
    void EfxSpecial_BG(std::string_view path, std::int32_t steps);

    /// The monster strikes, and half a second later the results show.
    void HandleEnemyAttack(const AttackInfoPB& pb);
    /// Marks the places that a boss will strike in three seconds.
    void BossWarningInfo(const BossWarningPB& pb);

private:
    /// An overlay, and the one routine that colours it.
    struct Veil {
        Ref<ScreenOverlay> overlay;
        RoutineHandle routine;
    };

    void Start(Veil& veil, Routine routine);
    void Stop(Veil& veil);
    void Pulse(Veil& veil, bool set, Color color, float hold);
    void Fade(ScreenOverlay& overlay, Color to, float seconds);
    Routine Show(Ref<ScreenOverlay> overlay, Routine colouring);
    Routine FadeInAndOut(Ref<ScreenOverlay> overlay, Color color, float hold);
    Routine Blink_Efx_DarkSky(float duration, float interval);
    Routine ShowPicture(std::int32_t steps);

    Routine StageAttack(AttackInfoPB pb);
    Routine StrikeMarks(std::int64_t idInMap, std::vector<Ref<Node>> marks);
    Node* FreeMark();

    Veil _efxDarkSky;
    Veil _efxDarkSky2;
    Veil _efxFlashBlind;
    Veil _efxSpecialBG;
    std::vector<Ref<Node>> _listWarning;
};

} // namespace solvarin
