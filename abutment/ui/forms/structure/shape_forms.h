#pragma once
// The five picture forms of the abutment's body ("基礎の形式", "段差の形状", "段差の方向", "橋台の位置",
// "竪壁の形状"): a 256 x 256 picture of the chosen option, its word, and "設定(&S)", which opens the
// option's radio-button dialog. Each keeps the option as a member, read from the model at its
// initial update only; a confirmed choice goes into the model and runs the form's update sequence
// (in this order):
//
//   form               clears   follow-ups
//   CFDataFoundType    0x7E0    the foundation type (a different type drops the stability
//                               results, a direct foundation the level-2 cases), the pile drawing
//   CFDataTarvoForm    0x1FEC   check positions reset, soil outline out of date, pile drawing
//   CFDataBodyDirect   0x1FEC   the same
//   CFDataAbutPos      0x7EC    check positions reset, soil outline out of date
//   CFdataBFAbutForm   0x1FEF   the wall's widths (BW = BP + BS − the width difference, which a
//                               constant thickness sets to 0), check positions reset, soil outline
//
// and then refreshes every other view. Confirmed or not, the form shows (and paints) again.
// The picture control shows the bitmap file that the display routine names (AbutShapeBitmapName).
//
// The four body forms open their pickers through the body's openers (EditStepShape, …), which store
// the choice and run the update sequence; the form then reads its option back from the model. The
// foundation type keeps its own radio dialog on the option.

#include <cstdint>
#include <string>

#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/forms/form_base.h"
#include "abutment/ui/forms/structure/structure_blocks.h"

namespace abutment::ui {

// The file of the shape picture `id` in the program's bitmaps folder.
std::string AbutShapeBitmapName(int id);

// A body picker's opener: true when the model took a confirmed choice.
using BodyPickerOpener = bool (*)(forms::FormOpener&, CTamsoloDoc&, const ViewsUpdate&);

// What the five forms share: the option member, the picture and caption statics, the dialog.
class CPictureOptionForm : public CFormBase {
public:
    static constexpr int kSettingsButton = 1183;
    void OnInitialUpdate() override;
    void Display() override;
    void OnSettings();
    std::int32_t Option() const { return m_option; }
    int PictureId() const { return m_pictureId; }
    int CaptionId() const { return m_captionId; }

protected:
    CPictureOptionForm(int formId, FormContext& context, int pictureId, int captionId, BodyPickerOpener edit)
        : CFormBase(formId, context), m_pictureId(pictureId), m_captionId(captionId), m_edit(edit) {}
    virtual std::int32_t ReadOption() = 0;
    virtual int BitmapOf(std::int32_t option) const = 0;
    virtual std::string WordOf(std::int32_t option) const = 0;
    // Runs the option's dialog with the form's update sequence; true when confirmed. By default the
    // body picker's opener.
    virtual bool EditOption();

private:
    int m_pictureId, m_captionId;
    BodyPickerOpener m_edit;
    std::int32_t m_option = 0;
};

// CFDataFoundType (form 652, "基礎の形式"): 0 直接基礎 (466), else 杭基礎 (465).
class CFDataFoundType : public CPictureOptionForm {
public:
    static constexpr int kFormId = 652, kPicture = 1607, kCaption = 1011;
    static constexpr std::int32_t kClearMask = 0x7E0;
    explicit CFDataFoundType(FormContext& context)
        : CPictureOptionForm(kFormId, context, kPicture, kCaption, nullptr) {}

protected:
    std::int32_t ReadOption() override;
    int BitmapOf(std::int32_t option) const override { return option == 0 ? 466 : 465; }
    std::string WordOf(std::int32_t option) const override;
    // CFoundationTypeDlg on the option; OK stores it with the form's update sequence.
    bool EditOption() override;
};

// CFDataTarvoForm (form 144, "段差の形状"): 0 １段段差 (149), else ２段段差 (150).
class CFDataTarvoForm : public CPictureOptionForm {
public:
    static constexpr int kFormId = 144, kPicture = 1081, kCaption = 1075;
    static constexpr std::int32_t kClearMask = 0x1FEC;
    explicit CFDataTarvoForm(FormContext& context);

protected:
    std::int32_t ReadOption() override;
    int BitmapOf(std::int32_t option) const override { return option == 0 ? 149 : 150; }
    std::string WordOf(std::int32_t option) const override;
};

// CFDataBodyDirect (form 146, "段差の方向"): 0 起点方向 (157), 1 左側方向 (155), 2 終点方向 (156),
// any other 右側方向 (154).
class CFDataBodyDirect : public CPictureOptionForm {
public:
    static constexpr int kFormId = 146, kPicture = 1090, kCaption = 1084;
    static constexpr std::int32_t kClearMask = 0x1FEC;
    explicit CFDataBodyDirect(FormContext& context);
    static int BitmapOfDirection(std::int32_t direction);
    static const char* WordOfDirection(std::int32_t direction);

protected:
    std::int32_t ReadOption() override;
    int BitmapOf(std::int32_t option) const override { return BitmapOfDirection(option); }
    std::string WordOf(std::int32_t option) const override { return WordOfDirection(option); }
};

// CFDataAbutPos (form 160, "橋台の位置"): 0 起点側 (171), else 終点側 (173). Quantities, cost and
// the pile drawing stay.
class CFDataAbutPos : public CPictureOptionForm {
public:
    static constexpr int kFormId = 160, kPicture = 1102, kCaption = 1101;
    static constexpr std::int32_t kClearMask = 0x7EC;
    explicit CFDataAbutPos(FormContext& context);

protected:
    std::int32_t ReadOption() override;
    int BitmapOf(std::int32_t option) const override { return option == 0 ? 171 : 173; }
    std::string WordOf(std::int32_t option) const override { return option == 0 ? "起点側" : "終点側"; }
};

// CFdataBFAbutForm (form 170, "竪壁の形状"): 0 壁厚一定 (177), else 壁厚変化 (178).
class CFdataBFAbutForm : public CPictureOptionForm {
public:
    static constexpr int kFormId = 170, kPicture = 1106, kCaption = 1105;
    static constexpr std::int32_t kClearMask = 0x1FEF;
    explicit CFdataBFAbutForm(FormContext& context);

protected:
    std::int32_t ReadOption() override;
    int BitmapOf(std::int32_t option) const override { return option == 0 ? 177 : 178; }
    std::string WordOf(std::int32_t option) const override { return option == 0 ? "壁厚一定" : "壁厚変化"; }
};

}  // namespace abutment::ui
