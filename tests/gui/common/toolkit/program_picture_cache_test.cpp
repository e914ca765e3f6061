// A dialog's picture is read from the program's data folder once per process: opened again, the
// dialog takes the decoded copy, and a copy changed by its caller (a mask colour set on a tree's
// image) leaves the kept one as read. A file that was missing is looked for again next time.

#include <gtest/gtest.h>
#include <wx/image.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "common/model/program_data.h"
#include "common/ui/fields/view/program_picture.h"

namespace {

struct ScratchPicture {
    std::string relative = "bitmaps/zw_picture_cache_" + std::to_string(getpid()) + ".png";
    std::filesystem::path path = ProgramDataFolder() / relative;
    ~ScratchPicture() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    bool Write(int width, int height) const {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 10, 200, 30);
        return image.SaveFile(wxString::FromUTF8(path.string()), wxBITMAP_TYPE_PNG);
    }
};

TEST(ProgramPictureCache, EachPictureIsReadOncePerProcess) {
    ScratchPicture scratch;
    EXPECT_FALSE(fields::LoadProgramPicture(scratch.relative.c_str()).IsOk()) << "a missing file gives no picture";
    ASSERT_TRUE(scratch.Write(12, 7));
    const wxBitmap first = fields::LoadProgramPicture(scratch.relative.c_str());
    ASSERT_TRUE(first.IsOk()) << "a file missing at first is looked for again";
    EXPECT_EQ(first.GetSize(), wxSize(12, 7));

    // Gone from the disk (or written anew), the picture still comes from the copy read first.
    ASSERT_TRUE(std::filesystem::remove(scratch.path));
    const wxBitmap again = fields::LoadProgramPicture(scratch.relative.c_str());
    ASSERT_TRUE(again.IsOk()) << "the picture was read from the file a second time";
    EXPECT_EQ(again.GetSize(), wxSize(12, 7));
    wxImage image = fields::LoadProgramImage(scratch.relative);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetRed(3, 3), 10);

    // A caller's change stays its own.
    image.SetRGB(3, 3, 255, 255, 255);
    image.SetMaskColour(0, 0, 0);
    const wxImage kept = fields::LoadProgramImage(scratch.relative);
    EXPECT_EQ(kept.GetRed(3, 3), 10) << "a caller's change reached the kept picture";
    EXPECT_FALSE(kept.HasMask());
}

}  // namespace
