#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/RecordsFwd.hpp"

#include <array>
#include <string>

namespace solvarin {

/// A gift code, with a button that copies it.
class ItemGiftCode : public Component {
public:
    void Init(std::string info);

protected:
    void OnCreate() override;

private:
    Bound<Button> btnCopy{this, "btnCopy"};
    Bound<Label> code{this, "code"};
    std::string _gift;
};

/// The commission that one referred player has brought.
class ItemHoaHongGioiThieu : public Component {
public:
    /// `stt` is the row's number, from 1.
    void Init(int stt, const HoaHongChildPB& pb);

protected:
    void Configure(const Element& element) override;

private:
    Bound<Label> txtSTT{this, "txtSTT"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtValueKC{this, "txtValueKC"};
    Bound<Image> bg{this, "bg"};
    std::array<Asset<Sprite>, 2> img; ///< The backgrounds of odd and even rows.
};

} // namespace solvarin
