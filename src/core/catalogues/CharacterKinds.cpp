#include "core/catalogues/CharacterKinds.hpp"

#include <string_view>
#include <utility>

namespace solvarin {

std::string ToString(TypeCharacter type) {
    using enum TypeCharacter;
    static constexpr std::pair<TypeCharacter, std::string_view> Names[] = {
        {ENEMYBOSS, "ENEMYBOSS"},
        {ENEMY, "ENEMY"},
        {UNKNOW, "UNKNOW"},
        {GOKU, "GOKU"},
        {VEGETA, "VEGETA"},
        {BROLY, "BROLY"},
        {PICOLO, "PICOLO"},
        {GOHAN, "GOHAN"},
        {MABU, "MABU"},
        {FRIEZA, "FRIEZA"},
        {KID_UUB, "KID_UUB"},
        {BABY, "BABY"},
        {SUPERBROLY, "SUPERBROLY"},
        {PICOLOORANGE, "PICOLOORANGE"},
        {GOKUSUPERGOD, "GOKUSUPERGOD"},
        {PIC, "PIC"},
        {POC, "POC"},
        {KINGKONG, "KINGKONG"},
        {KHIDOT, "KHIDOT"},
        {Khi_2, "Khi_2"},
        {Khi_3, "Khi_3"},
        {VEGITO, "VEGITO"},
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
        case TypeCharacter::VEGETA:
            return TypeClassCharacter::He_Loi;
        case TypeCharacter::BROLY:
            return TypeClassCharacter::He_Thuy;
        case TypeCharacter::PICOLO:
            return TypeClassCharacter::He_Hoa;
        case TypeCharacter::GOHAN:
            return TypeClassCharacter::He_Tho;
        case TypeCharacter::BABY:
            return TypeClassCharacter::Baby;
        default:
            return TypeClassCharacter::He_Phong;
    }
}

} // namespace solvarin
