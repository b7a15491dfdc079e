/*
 * Maps a character kind to its spelt name and to its element, with a fallback in both cases, so
 * that a value without an entry still gets an answer.
 */
#include "core/catalogues/CharacterKinds.hpp"

#include <string_view>
#include <utility>

namespace solvarin {

std::string ToString(TypeCharacter type) {
    using enum TypeCharacter;
    // A new enumerator needs an entry here, or it is printed as a number: 9, which has no member,
    // comes out as "9".
    static constexpr std::pair<TypeCharacter, std::string_view> Names[] = {
        {ENEMYBOSS, "ENEMYBOSS"},
        {ENEMY, "ENEMY"},
        {UNKNOW, "UNKNOW"},
        {KHAVU, "KHAVU"},
        {HANDUC, "HANDUC"},
        {LACKHE, "LACKHE"},
        {XICHDIEM, "XICHDIEM"},
        {THACHBANG, "THACHBANG"},
        {BAMOC, "BAMOC"},
        {HAKIEU, "HAKIEU"},
        {KID_ANKHA, "KID_ANKHA"},
        {TUDIEP, "TUDIEP"},
        {SUPERLACKHE, "SUPERLACKHE"},
        {XICHDIEMORANGE, "XICHDIEMORANGE"},
        {KHAVUSUPERGOD, "KHAVUSUPERGOD"},
        {TIKA, "TIKA"},
        {TOKA, "TOKA"},
        {KINGKONG, "KINGKONG"},
        {KHIDOT, "KHIDOT"},
        {Khi_2, "Khi_2"},
        {Khi_3, "Khi_3"},
        {KHADUC, "KHADUC"},
    };
    for (const auto& [member, name] : Names) {
        if (member == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

TypeClassCharacter UtilityCode::GetTypeClass(TypeCharacter typeCharacter) {
    switch (typeCharacter) {
        case TypeCharacter::HANDUC:
            return TypeClassCharacter::He_Loi;
        case TypeCharacter::LACKHE:
            return TypeClassCharacter::He_Thuy;
        case TypeCharacter::XICHDIEM:
            return TypeClassCharacter::He_Hoa;
        case TypeCharacter::THACHBANG:
            return TypeClassCharacter::He_Tho;
        case TypeCharacter::TUDIEP:
            return TypeClassCharacter::He_Tinh;
        // KHAVU, BAMOC, the monsters and the skins from 10101 on end here. Element and class
        // numbers agree only for 1 to 5 and 10, so a cast would not do: BAMOC is 6, and no element
        // has that value.
        default:
            return TypeClassCharacter::He_Phong;
    }
}

} // namespace solvarin
