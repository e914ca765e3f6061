// The structure overview above the form, as the user meets it in the pier program's main window:
// the first drawing after start, the zoom requests the zoom commands leave in the document, a form
// swap that keeps the zoom and the scroll position, a new document that resets them, and the three
// test piers drawn. Each picture is saved as a PNG (zw-structure-view in the temporary folder) to be
// looked at, with the piers' documents beside them.

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/splitter.h>
#include <wx/weakref.h>

#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "pier/figures/structure/structure_fixtures.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/structure_view_state.h"
#include "pier/ui/frame/tree_items.h"
#include "pier/ui/frame/view/body_struct_view.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"

namespace {

namespace fs = std::filesystem;
using pier::ui::CBodyStructView;
using pier::ui::StructExtent;

fs::path PictureFolder() {
    const fs::path folder = fs::temp_directory_path() / "zw-structure-view";
    fs::create_directories(folder);
    return folder;
}

void SavePicture(const wxBitmap& bitmap, const char* name) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    bitmap.ConvertToImage().SaveFile(wxString::FromUTF8((PictureFolder() / name).string()), wxBITMAP_TYPE_PNG);
}

// Pixels of the picture that are neither white nor near it.
int InkCount(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 200 ? 1 : 0;
    return ink;
}

// Pixels of about the colour.
int ColourCount(const wxBitmap& bitmap, unsigned char r, unsigned char g, unsigned char b) {
    const wxImage image = bitmap.ConvertToImage();
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += std::abs(image.GetRed(x, y) - r) + std::abs(image.GetGreen(x, y) - g) + std::abs(image.GetBlue(x, y) - b) < 60;
    return n;
}

class StructureView : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_NUMERIC, "C.UTF-8"); }
    void TearDown() override {
        if (frame_ && frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
    }

    void Start() {
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        ASSERT_TRUE(frame_);
        frame_->SetSize(1000, 760);
        guitest::PumpEvents();
        Repaint();
    }
    pier::CVelquinDoc& Doc() const { return *frame_->PierDocument(); }
    CBodyStructView& View() const { return *frame_->StructureView(); }
    // What the zoom commands and the forms do: the document's views are updated, the view repaints.
    void UpdateViews() {
        frame_->DocManager().GetCurrentDocument()->UpdateAllViews();
        Repaint();
    }
    void Repaint() {
        guitest::PumpEvents();
        View().Update();
        guitest::PumpEvents();
    }
    // The client size in 0.1 mm at the view's resolution.
    StructExtent ClientTenths() const {
        const wxSize client = View().GetClientSize();
        const double tenths = 254.0 / View().PixelsPerInch();
        return {static_cast<int>(std::lround(client.x * tenths)), static_cast<int>(std::lround(client.y * tenths))};
    }

    test_support::GlobalsScope globals_;
    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(StructureView, TheOverviewDrawsAboveTheFormAndIsEnlargedAtFirst) {
    Start();
    ASSERT_NE(frame_->StructureView(), nullptr);
    EXPECT_EQ(frame_->StructurePane(), frame_->StructureView());
    EXPECT_EQ(frame_->InnerSplitter()->GetWindow1(), frame_->StructurePane());
    // The document starts with the request to enlarge: 1500 × 3/2, consumed by the first drawing.
    EXPECT_EQ(View().Extent(), (StructExtent{2250, 2250}));
    EXPECT_EQ(Doc().m_nStructViewRequest, 0);
    EXPECT_EQ(View().BackBuffer().GetSize(), View().GetClientSize());
    // The new document's empty pier cannot be drawn: the text says so on red in the visible part.
    EXPECT_GT(ColourCount(View().BackBuffer(), 255, 0, 0), 200);
    SavePicture(View().BackBuffer(), "new-document.png");
    // The scrolled size is the drawing's 225 mm at the view's resolution.
    EXPECT_NEAR(View().GetVirtualSize().x, 2250 * View().PixelsPerInch() / 254.0, 1.0);
}

TEST_F(StructureView, TheZoomRequestIsAppliedByTheNextDrawing) {
    Start();
    structure_figure_test::BuildPierA(Doc().GetModel());
    UpdateViews();
    const int inkBefore = InkCount(View().BackBuffer());
    EXPECT_GT(inkBefore, 1000) << "the pier is drawn";
    SavePicture(View().BackBuffer(), "pier-a-2250.png");

    Doc().m_nStructViewRequest = pier::ui::kStructZoomReduce;
    UpdateViews();
    EXPECT_EQ(View().Extent(), (StructExtent{1500, 1500}));
    EXPECT_EQ(Doc().m_nStructViewRequest, 0);
    SavePicture(View().BackBuffer(), "pier-a-reduced.png");

    Doc().m_nStructViewRequest = pier::ui::kStructZoomEnlarge;
    UpdateViews();
    Doc().m_nStructViewRequest = pier::ui::kStructZoomEnlarge;
    UpdateViews();
    EXPECT_EQ(View().Extent(), (StructExtent{3375, 3375}));
    SavePicture(View().BackBuffer(), "pier-a-enlarged.png");

    // Several requests before a repaint count as the last one.
    Doc().m_nStructViewRequest = pier::ui::kStructZoomReduce;
    Doc().m_nStructViewRequest = pier::ui::kStructZoomFit;
    UpdateViews();
    const StructExtent client = ClientTenths();
    EXPECT_NEAR(View().Extent().width, client.width, 1);
    EXPECT_NEAR(View().Extent().height, client.height, 1);
    SavePicture(View().BackBuffer(), "pier-a-fit.png");
    // Fitted, the whole pier lies in the client area: no scrolling needed.
    EXPECT_LE(View().GetVirtualSize().x, View().GetClientSize().x + 1);
}

TEST_F(StructureView, AFormSwapKeepsTheZoomAndScrollAndANewDocumentResetsThem) {
    Start();
    structure_figure_test::BuildPierA(Doc().GetModel());
    Doc().m_nStructViewRequest = pier::ui::kStructZoomEnlarge;
    UpdateViews();
    EXPECT_EQ(View().Extent(), (StructExtent{3375, 3375}));
    View().Scroll(5, 7);
    Repaint();
    int x = 0, y = 0;
    View().GetViewStart(&x, &y);
    ASSERT_EQ(x, 5);
    ASSERT_EQ(y, 7);

    // The user opens another input item: its form replaces the form pane's.
    pier::ui::CMainTabFrame& tabs = *frame_->TabFrame();
    std::vector<int> fixed;
    for (std::size_t i = 0; i < pier::ui::InputItems().size(); ++i) {
        const pier::ui::InputItem& item = pier::ui::InputItems()[i];
        if (item.rule == pier::ui::FormRule::Fixed && item.formId > 0 && item.image == pier::ui::kImageInput &&
            (fixed.empty() || pier::ui::InputItems()[static_cast<std::size_t>(fixed[0])].formId != item.formId))
            fixed.push_back(static_cast<int>(i));
    }
    ASSERT_GE(fixed.size(), 2u);
    tabs.InputTree()->SelectItem(tabs.InputItem(fixed[0]));
    Repaint();
    const int formBefore = frame_->CurrentFormId();
    tabs.InputTree()->SelectItem(tabs.InputItem(fixed[1]));
    Repaint();
    EXPECT_NE(frame_->CurrentFormId(), formBefore);
    EXPECT_EQ(View().Extent(), (StructExtent{3375, 3375}));
    View().GetViewStart(&x, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);

    // An initial update that is not a form swap (a new or opened document) resets the extent.
    ASSERT_EQ(Doc().m_nStructViewCreating, 0);
    View().OnInitialUpdate();
    EXPECT_EQ(View().Extent(), (StructExtent{1500, 1500}));
    Doc().m_nStructViewRequest = pier::ui::kStructZoomNone;
    Repaint();
    EXPECT_EQ(View().Extent(), (StructExtent{1500, 1500}));
}

TEST_F(StructureView, TheTestPiersAreDrawn) {
    Start();
    struct Pier {
        const char* name;
        void (*build)(pier::CTarvoPCalc&);
    };
    const Pier piers[] = {{"pier-a", structure_figure_test::BuildPierA},
                          {"pier-b", structure_figure_test::BuildPierB},
                          {"pier-c", structure_figure_test::BuildPierC}};
    for (const Pier& p : piers) {
        // The pier's document beside its picture, for opening it in the program.
        pier::CVelquinDoc document;
        p.build(document.GetModel());
        platform::Archive ar;
        document.Serialize(ar);
        std::ofstream(PictureFolder() / (std::string(p.name) + ".zwd"), std::ios::binary)
            .write(reinterpret_cast<const char*>(ar.Bytes().data()), static_cast<std::streamsize>(ar.Bytes().size()));

        p.build(Doc().GetModel());
        Doc().m_nStructViewRequest = pier::ui::kStructZoomFit;
        UpdateViews();
        EXPECT_GT(InkCount(View().BackBuffer()), 1000) << p.name;
        EXPECT_EQ(ColourCount(View().BackBuffer(), 255, 0, 0), 0) << p.name << ": drawn, not refused";
        SavePicture(View().BackBuffer(), (std::string(p.name) + "-fit.png").c_str());
    }
    // Pier B's water is blue.
    CWaterLevelInfo water;
    Doc().GetModel().GetWaterLevel(water, 0);
    water.m_nBuoyancy = 1;
    water.m_dHw = 1.2;
    Doc().GetModel().SetWaterLevel(water, 0);
    UpdateViews();
    EXPECT_GT(ColourCount(View().BackBuffer(), 0, 0, 255), 20);
}

}  // namespace
