#pragma once
// The result sheets of the main window's result commands that host the check sheets in display
// mode (the tables of the stability sheet and of the column's bending page have their own pages):
//  - "梁の照査結果" (CPSheetDispBeamResult, 465, "閉じる" at the right): the cap beam's bending and
//    shear check sheets, one tab per side ("左側の梁", "右側の梁"), on a copy of the cap beam;
//  - "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)" (CPSheetDispFootingResult, 610, OK and Cancel) and
//    "(ﾚﾍﾞﾙ2地震)" (CPSheetDispFootingLV2Result, with the slab page): the check-position sheets of
//    bending and shear on the command's copies of the section lists; only print levels change, and
//    the runners hand them back on OK alone.
// Each hosting page puts its sheet over its placeholder 1836 the first time it opens; the footing
// sheets are the shared footing result sheets on the pier's table.

#include "common/ui/sheets/results/view/footing_result_sheet.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/sheets/beam/beam_check_pages.h"

#include <array>
#include <functional>
#include <memory>

namespace pier {

class BeamCheckWindows;
class CFootingPositionDisplay;
class CPPageBeamCheck;
class CPPageDispFootingSlabResult;

// A result page that shows a sheet of its own over the pier's placeholder.
class CHostedSheetPage : public sheets::HostedSheetPage {
public:
    static constexpr int kPlaceholder = 1836;
    CHostedSheetPage(sheets::Sheet& sheet, int index, MakeSheet make)
        : sheets::HostedSheetPage(sheet, index, kPlaceholder, std::move(make)) {}
};

// The cap beam's check sheet embedded in display mode: a CPPageBeamCheck per side.
class CBeamCheckDisplay : public sheets::EmbeddedSheet {
public:
    CBeamCheckDisplay(wxWindow* parent, bool shear, CTarvoPCalc& model, CPierBeamInfo& beam, BeamCheckWindows& windows,
                      const std::array<std::vector<std::string>, 2>& caseNames);
    BeamCheckSheetPresenter& Presenter() { return m_presenter; }
    CPPageBeamCheck& SidePage(int side) const { return *m_pages[side != 0 ? 1 : 0]; }

private:
    BeamCheckSheetPresenter m_presenter;
    std::array<CPPageBeamCheck*, 2> m_pages{};
};

class CPSheetDispBeamResult : public sheets::PropertySheet {
public:
    CPSheetDispBeamResult(wxWindow* parent, ui::BeamResultBlock& block);
    ~CPSheetDispBeamResult() override;
    CHostedSheetPage& HostPage(int page) const { return *m_pages[page != 0 ? 1 : 0]; }
    CBeamCheckDisplay* Hosted(int page) const;

private:
    CPierBeamInfo m_beam;  // the copy the pages show
    std::unique_ptr<BeamCheckWindows> m_windows;
    std::array<CHostedSheetPage*, 2> m_pages{};
};

// The footing sheets keep the hosted sheets' blocks; after OK the runner takes the lists back.
class CPSheetDispFootingResult : public sheets::FootingResultSheet {
public:
    CPSheetDispFootingResult(wxWindow* parent, ui::FootingLevel1ResultBlock& block);
    CPSheetDispFootingResult(wxWindow* parent, ui::FootingLevel2ResultBlock& block);
    ~CPSheetDispFootingResult() override;
    // [0] bending, [1] shear.
    ui::CheckPositionSheetBlock& Block(int kind) { return m_blocks[kind != 0 ? 1 : 0]; }
    CFootingPositionDisplay* Hosted(int kind) const;
    CPPageDispFootingSlabResult* SlabPage() const { return m_slab; }

private:
    void AddPositionPages();
    std::array<ui::CheckPositionSheetBlock, 2> m_blocks;
    CPPageDispFootingSlabResult* m_slab = nullptr;
};
using CPSheetDispFootingLV2Result = CPSheetDispFootingResult;

// The runners of the commands' keys: forms::kIdOk after OK (the footing blocks then hold the print levels
// the user set), forms::kIdCancel otherwise.
int RunBeamResultSheet(wxWindow* parent, ui::BeamResultBlock& block);
int RunFootingResultSheet(wxWindow* parent, ui::FootingLevel1ResultBlock& block);
int RunFootingLevel2ResultSheet(wxWindow* parent, ui::FootingLevel2ResultBlock& block);

}  // namespace pier
