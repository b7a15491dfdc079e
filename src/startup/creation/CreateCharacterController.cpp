/*
 * Runs the character creation panel: it shows the chosen class, previews its skills and sends the
 * request to create the character. SetClass is the way in for a new class; it stores the id in
 * select, which the later steps read, and reloads the icons, texts and figure. The figure is then
 * scaled so that its highest preview pose stays under the title. PreviewOf serves both that
 * measuring and the skill buttons, so what is measured is what gets played. Creation passes
 * through a warning, a name check and a short lock of the button.
 */
#include "startup/creation/CreateCharacterController.hpp"

#include "characters/visual/attacks/AttackPlaybacks.hpp"
#include "core/Units.hpp"
#include "core/bundles/Animations.hpp"
#include "core/catalogues/Catalogues.hpp"
#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/text/TextChecks.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/animation/RigData.hpp"
#include "net/SendMsgUtils.hpp"
#include "startup/menu/StartMenuManager.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace solvarin {
namespace {

constexpr std::string_view IdleClip = "Idle";
constexpr int ShortestName = 4;
constexpr int LongestName = 15;
constexpr float WarningSeconds = 15;
constexpr float CreateLockSeconds = 3;

constexpr std::pair<int, std::string_view> ClassDescriptions[] = {
    {1,
     "Kha Vũ là kiếm khách lớn lên giữa những đỉnh núi lộng gió. Thân pháp nhẹ như mây, ra chiêu nhanh như cuồng "
     "phong, Kha Vũ rong ruổi khắp nơi tìm cao thủ luận võ và che chở người yếu thế."},
    {2,
     "Hàn Dực, truyền nhân cuối cùng của Lôi Cốc, là một võ giả lạnh lùng nhưng luôn giữ chữ tín. Mỗi đòn đánh của "
     "Hàn Dực lóe lên như tia chớp giữa trời quang, hạ gục đối thủ trước khi họ kịp nhận ra mình đã thua."},
    {3,
     "Lạc Khê sinh ra bên hồ Thanh Nguyệt, thấu hiểu nhịp chảy của từng dòng nước. Mềm mại khi thủ, cuồn cuộn khi "
     "công, Lạc Khê hóa giải mọi đòn đánh rồi nhấn chìm kẻ địch trong sóng dữ."},
    {4,
     "Xích Diêm là võ sĩ mang trong tim ngọn lửa không bao giờ tắt. Mỗi quyền tung ra đều bùng lên hỏa diễm rực "
     "đỏ. Nóng nảy nhưng trọng nghĩa khí, Xích Diêm luôn xông pha ở tuyến đầu."},
    {5,
     "Thạch Bàng là người gác núi trầm tĩnh, thân thể rắn chắc như đá tảng. Dựa vào sức mạnh của đại địa, Thạch "
     "Bàng dựng tường đá che chở đồng đội và giáng xuống kẻ thù những đòn nặng tựa núi lở."},
    {10,
     "Tú Diệp là người đọc được đường đi của các vì sao. Mượn ánh tinh tú soi lối, Tú Diệp phóng ra những luồng "
     "sáng vừa gây sát thương vừa làm rối loạn đối thủ, và không ngừng tìm kiếm bí ẩn mà bầu trời đêm còn cất "
     "giấu."},
};

/// What the creation screen plays for a skill that is tried: the figure's clips one after another, and the light
/// over them.
struct PreviewClips {
    // Unused places stay empty and are skipped; an empty first place means that there is nothing
    // to preview.
    std::array<std::string_view, 3> figure;
    std::string_view light;
};

/// A class's own clips for its skill of that place in its list, as it plays it in the world.
PreviewClips PreviewOf(int skill, TypeCharacter type) {
    switch (skill) {
        case 1:
            return {{"Combo1", "Combo2", "Combo3"}, "Combo1"};
        case 2:
        case 5: {
            const auto state = skill == 2 ? StateAnimPlayer::Skill2_1 : StateAnimPlayer::Skill5_1;
            const std::vector<AnimCreateBullet> playbacks = PlaybacksOf(state, type);
            if (playbacks.empty()) {
                return {};
            }
            // Of several playbacks the last one supplies both the figure's clip and the light, so
            // the two belong together.
            return {{playbacks.back().NameAnim}, playbacks.back().Front};
        }
        case 4:
            // The one class whose fourth skill is cast plays it with its own light.
            if (const std::vector<AnimCreateBullet> playbacks = PlaybacksOf(StateAnimPlayer::Skill4_1, type);
                !playbacks.empty() && playbacks.back().TypeCharacter == type) {
                return {{playbacks.back().NameAnim}, playbacks.back().Front};
            }
            // Skill 4 gets here when its last playback belongs to another class or there is none;
            // it is then shown as a raising skill, with the clip "Skill4_1".
            [[fallthrough]];
        default:
            // The skills that raise the character: the light swells round it.
            return {{skill == 3 ? "Skill3_1" : "Skill4_1"}, "Skill5_2"};
    }
}

/// Between the title and the top of the figure, in canvas units.
constexpr float TitleGap = 6;

/// The figure's steps while its preview clips are measured, in seconds.
constexpr float MeasureStep = 1.0f / 120;

/// How high above its feet the figure rises at rest and in any clip that it previews, in the rig's world units.
float HighestPreviewPoint(const Asset<RigData>& data, TypeCharacter type, int skills) {
    // A separate player steps through the clips, so the figure on the screen is not disturbed by
    // the measuring.
    RigPlayer figure;
    figure.SetData(data);
    float highest = figure.PoseBounds().max.y;
    for (int skill = 1; skill <= skills; ++skill) {
        for (const std::string_view clip : PreviewOf(skill, type).figure) {
            // A rig need not have every clip: one that it cannot play adds nothing to the height.
            if (clip.empty() || !figure.Play(clip)) {
                continue;
            }
            // Each pose is measured before the step, so the clip's first pose counts too. A clip
            // of half a second gives about 60 poses, and this is done for each clip whenever a
            // class is set.
            for (float time = 0; time <= figure.ClipLength(clip); time += MeasureStep) {
                highest = std::max(highest, figure.PoseBounds().max.y);
                figure.Advance(MeasureStep);
            }
        }
    }
    return highest;
}

} // namespace

void CreateCharacterController::OnCreate() {
    BtnCreate->Clicked.Add(this, &CreateCharacterController::onClick_Create);
    BtnClose->Clicked.Add(this, &CreateCharacterController::onClick_Close);
    // Submitting the name clicks the button, so both ways lead to the same warning.
    InputName->Submitted.Add(BtnCreate.Get(), &Button::Click);
    for (int i = 0; i < ListBtnSkill.Count(); ++i) {
        ListBtnSkill[i].Clicked.Add(this, [this, i] { Onclick_BtnSkill(i); });
    }
}

void CreateCharacterController::OnEnable() {
    SetClass(select);
    // A lock left from an earlier showing must not keep the button disabled.
    BtnCreate->SetInteractable(true);
    CanvasNotice::Instance()->CloseLoad();
}

void CreateCharacterController::OnStart() {
    MotaSkillJsons = UtilityCode::GetListDataJson<MotaSkillJson>("motakinang_json");
    // A class set before the rows were loaded found no skill names, so the buttons are filled once
    // more now that the list is here.
    LoadIconBtnSkill(select);
}

void CreateCharacterController::SetClass(int id) {
    select = id;
    const auto type = static_cast<TypeCharacter>(id);
    CharacterText->SetText(ToString(type));
    imgElement->SetSprite(UtilityCode::GetTypeElementClass(type));
    ReloadSpine();
}

void CreateCharacterController::ReloadSpine() {
    LoadIconBtnSkill(select);
    UtilityCode::SetAssetDataSpineInstance_Bundle(
        *CharacterSpine, UtilityCode::GetPathAssetCharacter(static_cast<TypeCharacter>(select)));
    // The new rig must be in place by now, because the fit measures the clips of the data that the
    // figure holds.
    FitToStage();
    CharacterSpine->Play(IdleClip, {.loop = true});
}

void CreateCharacterController::FitToStage() {
    // The figure's own zoom is read only once, before SetZoom first changes it. Read again later,
    // it would already be reduced, and one tall class would leave all the following ones small.
    if (!_stageZoom) {
        _stageZoom = CharacterSpine->Zoom();
    }
    // A class that leaps or towers in its skills is shown a little smaller, so that it stays under the title.
    float zoom = *_stageZoom;
    const Widget& box = CharacterSpine->GetWidget();
    const Rect feet = box.CanvasRect();
    const float highest = CharacterSpine->HasData()
                              ? HighestPreviewPoint(CharacterSpine->Data(), TypeCharacter{select}, ListBtnSkill.Count())
                              : 0;
    // Without rig data the height is 0 and the stage zoom stays; the test of the box height also
    // keeps the next lines from dividing by zero.
    if (highest > 0 && box.Size().y > 0) {
        const float canvasPerUnit = feet.Height() / box.Size().y;
        // The room from the feet to just below the title, turned from canvas units into the
        // widget's own. With a box 100 high that covers 200 on the canvas, feet at 100 and the
        // title's lower edge at 406, it is (406 - 6 - 100) / 2 = 150. A figure that rises 200 at
        // zoom 1 then gets at most 0.75, and a stage zoom of 0.6 would stay as it is.
        const float room = (txtTitle->GetWidget().CanvasRect().min.y - TitleGap - feet.min.y) / canvasPerUnit;
        zoom = std::min(zoom, room / (highest * RigData::SvgUnitsPerWorldUnit));
    }
    CharacterSpine->SetZoom(zoom);
    if (PreviewFx) {
        // The light lies over the figure and needs the same zoom to match it.
        PreviewFx->SetZoom(zoom);
    }
}

void CreateCharacterController::LoadIconBtnSkill(int id) {
    for (int i = 0; i < ListBtnSkill.Count(); ++i) {
        const int index = i + 1;
        imgSkill[i].SetSprite(UtilityCode::GetSpriteIconSkillInResource(id, index));
        // The rows count skills from 1 for each class, so both numbers must match. Where no row
        // does, the button's text is left alone.
        const auto skill = std::ranges::find_if(
            MotaSkillJsons, [&](const MotaSkillJson& row) { return row.index == index && row.idCharacter == id; });
        if (skill != MotaSkillJsons.end()) {
            ListBtnSkill[i].SetText(skill->name);
        }
    }
    SetCharDescrit(id);
}

void CreateCharacterController::SetCharDescrit(int id) {
    for (const auto& [classId, description] : ClassDescriptions) {
        if (classId == id) {
            txtDescript->SetText(description);
        }
    }
    // Copied from the label rather than from the table, so the two texts agree even for an id that
    // has no description.
    txtCounterDescript->SetText(txtDescript->Text());
}

void CreateCharacterController::Onclick_BtnSkill(int id) {
    const TypeCharacter type{select};
    const PreviewClips preview = PreviewOf(id + 1, type);
    // The first clip decides: if the rig cannot play it, nothing is queued and no light appears,
    // and the figure goes on as it was.
    if (preview.figure[0].empty() || !CharacterSpine->Play(preview.figure[0])) {
        return;
    }
    for (const std::string_view clip : std::span(preview.figure).subspan(1)) {
        if (!clip.empty()) {
            CharacterSpine->Queue(clip);
        }
    }
    // Idle comes last and loops, which brings the figure back to rest. The first button thus gives
    // Combo1, Combo2, Combo3 and then Idle; the third gives Skill3_1 and then Idle.
    CharacterSpine->Queue(IdleClip, {.loop = true});
    if (PreviewFx) {
        PreviewFx->SetColor(ClassGlow(type));
        PreviewFx->Play(preview.light);
    }
}

// Nothing is sent from here: the name is read and checked only after the player agrees to the
// warning.
void CreateCharacterController::onClick_Create() {
    CanvasNotice::Instance()->ShowNoticeYesNo("LƯU Ý QUAN TRỌNG\nTài khoản sẽ bị khóa vĩnh viễn nếu đặt tên nhạy cảm",
                                              {this, &CreateCharacterController::ActionClickYes}, {}, WarningSeconds,
                                              "Đồng ý tạo", "Suy nghĩ lại");
}

void CreateCharacterController::ActionClickYes() {
    // The formatted name is both checked and sent, so the server gets exactly the text that passed
    // the check.
    const std::string name = UtilityCode::FormatInputFieldText(InputName->Text());
    if (!UtilityCode::CheckNameDisplay(name, ShortestName, LongestName)) {
        CanvasNotice::Instance()->ShowTextNotice("Tên nhân vật không hợp lệ!");
        return;
    }
    StartRoutine(LockCreateButton());
    SendMsgUtils::CreateCharacter(name, select);
}

// Holds back repeated requests for three seconds. The button then opens again whether or not an
// answer has come, so a refused name can be changed and sent again.
Routine CreateCharacterController::LockCreateButton() {
    BtnCreate->SetInteractable(false);
    co_await WaitSeconds(CreateLockSeconds);
    BtnCreate->SetInteractable(true);
}

void CreateCharacterController::onClick_Close() {
    StartMenuManager::Instance()->ActiveButtonObj();
}

} // namespace solvarin
