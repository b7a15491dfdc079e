#pragma once

#include "core/catalogues/GuildCatalogues.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/GuildRecords.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "social/friends/UiBanBe.hpp"
#include "ui/PopupBase.hpp"
#include "world/model/GuildProperties.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace solvarin {

enum class ChucVuGiaToc : std::int32_t;

/// The guild's members, two to a row, with the applications that wait for an officer.
class GiaTocThanhVien final : public PopupBase {
public:
    static constexpr PopupRow Row{"GiaTocThanhVien", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/ThanhVien",
                                  PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    using PopupBase::Show;
    /// Shows the guild's badge and buttons and asks for its members again.
    void Show(const GuildProperties* info);
    void ReloadDataMember(const ListCharacterPB& list);
    void ChangeChucVu(const PBIntLong& pb);

    std::size_t GetNumberOfCells() const {
        return (_dataPlayer.size() + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
    }
    /// The player's own position, as the page knows it.
    ChucVuGiaToc OwnPosition() const;

protected:
    void OnOpen() override;

private:
    static constexpr std::size_t numberOfCellsPerRow = 2;

    void GetCellView(FriendUiItem& cell, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    Bound<Node> reqJoindObj{this, "reqJoindObj"};
    Bound<Label> reqJoinAmount{this, "reqJoinAmount"};
    Bound<Button> btnReqJoinAmount{this, "btnReqJoinAmount"};
    std::optional<GuildProperties> guildProperties;
    std::vector<InfoCharacterPB> _ListDataPlayer;
    std::vector<InfoCharacterPB> _dataPlayer;
};

/// Makes a member leader, deputy, elder or plain member, after the player confirms.
class DoiChucVuGiaToc final : public PopupBase {
public:
    static constexpr PopupRow Row{"DoiChucVuGiaToc", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/SetChucVuGiaToc"};

    void Init(UiManager& ui) override;
    /// Opens only on a member.
    void Show() override {}
    void Show(std::int64_t id);
    /// Asks, and on Yes sends the member's new position; closes at once either way.
    void SendChucVu(std::int32_t position);

    std::int64_t Member() const { return idPlayer; }

private:
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Button> TocTruong{this, "TocTruong"};
    Bound<Button> TocPho{this, "TocPho"};
    Bound<Button> TruongLao{this, "TruongLao"};
    Bound<Button> ThanhVien{this, "ThanhVien"};
    std::int64_t idPlayer = -1;
};

/// One entry of the guild's log, as a sentence.
class ItemLichSuGiaToc : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/ItemLichSuGiaToc";

    /// The sentence: its time, the actor's position and what was done. The values are the players' words.
    static std::string Sentence(const GuildLogInfoPB& entry);

    void LoadData(const GuildLogInfoPB& entry);

private:
    Bound<Label> txtNote{this, "txtNote"};
};

/// The guild's history, newest first as the server sends it.
class GiaTocLichSu final : public PopupBase {
public:
    static constexpr PopupRow Row{"GiaTocLichSu", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/LichSu",
                                  PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    void LoadDataNote(const ListGuildLogInfoPB& list);

    std::size_t GetNumberOfCells() const { return _dataPlayer.size(); }

protected:
    void OnOpen() override;

private:
    void GetCellView(ItemLichSuGiaToc& row, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    std::vector<GuildLogInfoPB> _dataPlayer;
};

/// One technique slot: locked by the guild's level, to be opened, or open with its bonus and stars.
class ItemGiaTocNhanThuat : public UiComponent {
public:
    /// `row` is the slot's row of the techniques' catalogue, or null for a slot that is not open.
    void Setup(std::int32_t guildLevel, ChucVuGiaToc position, const GuildTechInfo* row);
    void SetupIcon(ItemTypeBuff type, std::int32_t value);

    std::int32_t Index() const { return index; }
    std::int32_t LevelRequire() const { return levelRequire; }

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;

private:
    Bound<Image> iconBuff{this, "iconBuff"};
    Bound<Label> textBuff{this, "textBuff"};
    Bound<Label> txtRequire{this, "txtRequire"};
    BoundList<Node> listStar{this, "listStar"};
    Bound<Node> ObjHide{this, "ObjHide"};
    Bound<Node> btnHide{this, "btnHide"};
    Bound<Button> btnUpgrade{this, "btnUpgrade"};
    Bound<Button> btnOpen{this, "btnOpen"};
    std::int32_t index = 0;
    std::int32_t levelRequire = 0;
    std::int32_t priceup = 0;
};

/// The guild's experience bar and its technique slots, which officers open and upgrade.
class GiaTocNhanThuat final : public PopupBase {
public:
    static constexpr PopupRow Row{"GiaTocNhanThuat", "UI/Popup/PopupCharacter/TabTinhNang/GiaToc/NhanThuat",
                                  PopupLayer::Page};

    void Init(UiManager& ui) override;

    using PopupBase::Show;
    void Show(const GuildProperties* info);
    void SetupData(const GuildProperties* info);

    /// How full the bar is for that much of the level's experience: full once it is reached, empty without a target.
    static float FillAmount(std::int64_t exp, std::int64_t expRequire);

private:
    Bound<Label> textExp{this, "textExp"};
    Bound<Image> fillRect{this, "fillRect"};
    BoundList<ItemGiaTocNhanThuat> itemGiaTocNhanThuats{this, "itemGiaTocNhanThuats"};
    LazyCatalogue<GuildTechInfo> guildTechInfos{GuildTechInfo::Catalogue};
    LazyCatalogue<JsonGuidInfo> guildLevels{JsonGuidInfo::Catalogue};
};

} // namespace solvarin
