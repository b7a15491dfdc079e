#pragma once

#include "characters/model/PlayerProperties.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace solvarin {

class Node;

/// The local character's record and account, and the news of its numbers; reached as `Game().Me()`.
class LocalCharacter : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Takes the login record's character. Until then the record is empty and its id 0.
    void Init(const MainCharacterPB& pb);

    MyPlayerProperties& GetMyProperties() const { return *_properties; }

    /// The same record, for `MyPlayer` to hold.
    const std::shared_ptr<MyPlayerProperties>& SharedProperties() const { return _properties; }

    std::int64_t GetMyId() const { return _properties->PlayerID; }
    bool IsMe(std::int64_t playerId) const { return playerId == GetMyId(); }
    std::int64_t GetMyFakeId() const { return _properties->fakeIdPlayer; }
    const std::string& GetMyName() const { return _properties->PlayerName; }
    TypeCharacter GetMyCharacter() const { return _properties->TypeCharacter; }

    const std::string& GetNameServerCurrent() const { return _nameServerCurrent; }
    void SetNameServerCurrent(std::string name) { _nameServerCurrent = std::move(name); }

    // What the server says. The first two may be about another character.
    void SetUpdateMyProperties(const PropsInfoPB& pb);
    void UpdateExpPlayer(const UpdateValuePB& pb);
    void UpdateMyAttributes(const DiemTiemNangDataPB& pb);
    void UpdateDiemTanAc(std::int32_t points);
    void ChangeExpMyPlayer(std::int64_t newValue);

    /// The answer to a search by shown id; the player's own id finds nobody.
    void UpdateIdPlayer(const PBLongString& pb);

    // Publish the present state.
    void CallSub_UpdateMyPos();
    void CallSubUpdateMyAttributes();
    /// The stat sheet, then HP, then mana.
    void CallUpdateMyProperties();
    /// With `levelUp`, the level titles too.
    void CallSubUpdateMyExp(bool levelUp);

    /// A recovery bean has been eaten: no other for 11 s.
    void CallSub_CooldownBtnUseHp();

    /// Shows a toast and tells the warning's listeners.
    void CallSubWarningText(const std::string& content);

    PlayerAttributes MyAttributes;
    /// The character's node while it stands on a map; `MyPlayer` keeps this current.
    Ref<Node> body;
    /// Whether the account has a user name and password.
    bool lienKetTaiKhoan = false;

private:
    void UpdateOtherProperties(const PropsInfoPB& pb);

    std::shared_ptr<MyPlayerProperties> _properties = std::make_shared<MyPlayerProperties>();
    std::string _nameServerCurrent;
};

} // namespace solvarin
