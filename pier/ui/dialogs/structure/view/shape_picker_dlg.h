#pragma once
// The shape and type pickers: "梁天端の形状" (137), "柱の形状" (149), "段差の方向" (183) with one
// picture at (10, 10) of the client area that selects by its click regions, and "段差の形状" (166)
// and "基礎の形式" (651) with one clickable picture over each choice. A picture click checks its
// radio and gives it the focus. The opener sets Presenter().CopyIn(...) before ShowModal and reads
// Presenter().Result() after OK.

#include "common/ui/dialogs/structure/view/shape_picker_dlg.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"

namespace pier::ui {

using structure_dialogs::ShapePickerDlg;

class CBeamTopShapeDlg : public ShapePickerDlg {
public:
    explicit CBeamTopShapeDlg(wxWindow* parent) : ShapePickerDlg(parent, BeamTopShapeLayout()) {}
};
class CColumnShapeDlg : public ShapePickerDlg {
public:
    explicit CColumnShapeDlg(wxWindow* parent) : ShapePickerDlg(parent, ColumnShapeLayout()) {}
};
class CStepDirectionDlg : public ShapePickerDlg {
public:
    explicit CStepDirectionDlg(wxWindow* parent) : ShapePickerDlg(parent, StepDirectionLayout()) {}
};
class CStepShapeDlg : public ShapePickerDlg {
public:
    explicit CStepShapeDlg(wxWindow* parent) : ShapePickerDlg(parent, StepShapeLayout()) {}
};
class CFoundationTypeDlg : public ShapePickerDlg {
public:
    explicit CFoundationTypeDlg(wxWindow* parent) : ShapePickerDlg(parent, FoundationTypeLayout()) {}
};

}  // namespace pier::ui
