#include "common/ui/fields/view/program_picture.h"

#include "common/model/program_data.h"

#include <map>

#include <wx/filefn.h>
#include <wx/log.h>

namespace fields {

namespace {

// The pictures read so far, by their full path (a test may point the data folder elsewhere). Never
// destroyed: the toolkit is gone by the time the process's statics would be.
template <class Picture>
std::map<std::string, Picture>& Loaded() {
    static auto* const loaded = new std::map<std::string, Picture>;
    return *loaded;
}

// The file's image, read now: invalid when it is missing or not a PNG.
wxImage ReadImage(const std::string& path) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    const wxString name = wxString::FromUTF8(path);
    wxImage image;
    if (!wxFileExists(name)) return image;
    wxLogNull quiet;
    if (!image.LoadFile(name, wxBITMAP_TYPE_PNG)) return wxImage();
    return image;
}

// The cached picture of the path; a file that could not be read is tried again next time.
template <class Picture>
Picture Cached(const std::string& relativePath) {
    const std::string path = (ProgramDataFolder() / relativePath).string();
    std::map<std::string, Picture>& loaded = Loaded<Picture>();
    if (const auto at = loaded.find(path); at != loaded.end()) return at->second;
    Picture picture;
    if constexpr (std::is_same_v<Picture, wxImage>) {
        picture = ReadImage(path);
    } else {
        const wxImage image = Cached<wxImage>(relativePath);
        if (image.IsOk()) picture = wxBitmap(image);
    }
    if (picture.IsOk()) loaded.emplace(path, picture);
    return picture;
}

}  // namespace

wxBitmap LoadProgramPicture(const char* relativePath) { return Cached<wxBitmap>(relativePath); }

wxImage LoadProgramImage(const std::string& relativePath) { return Cached<wxImage>(relativePath); }

}  // namespace fields
