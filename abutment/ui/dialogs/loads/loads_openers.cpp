/*
 * Runs the load settings dialogs on a block filled from the document's model and writes the block
 * back only when the dialog ends with kIdOk. Until then the model is only read, so every early
 * return leaves it as it was. Case lists travel as clones, one list per direction, and direction
 * and position are what tie an edited case to the model's. A successful edit ends by marking the
 * document modified and clearing the dependent results.
 */
#include "abutment/ui/dialogs/loads/loads_openers.h"

#include "common/model/loads/anyload_remap.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads/loads_layouts.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/assign_anyload_presenter.h"
#include "platform/core/message_service.h"

#include <memory>

namespace abutment_loads {

namespace {
// The document modified and the results of the mask invalid.
void MarkLoadsEdited(abutment::CTamsoloDoc& document, std::int32_t mask) {
    // Called after the model has been written, and only on the OK path, so a cancelled dialog
    // neither flags the document nor costs any results.
    document.SetModifiedFlag(true);
    document.GetModel().ClearCalcDone(mask);
}
}  // namespace

// The case count may change here, so the model's lists are rebuilt rather than updated in place as
// in the assignment and reaction dialogs.
bool EditCalcCases(forms::FormOpener& opener, abutment::CTamsoloDoc& document) {
    abutment::CalcCaseLists& cases = document.GetModel().GetCalcCases();
    CalcCaseBlock block;
    for (int direction = 0; direction < 2; ++direction) {
        CCalcCaseRootBase& list = block.directions[static_cast<std::size_t>(direction)];
        for (int i = 0; i < cases.GetCalcCaseCount(direction); ++i)
            list.InsertCase(cases.GetCalcCase(direction, i)->Clone(), -1);
    }
    if (forms::OpenDialog(opener, kCalcCaseList, block) != forms::kIdOk) return false;
    // The block holds clones, so the cases to store do not depend on the lists emptied here.
    cases.ClearCalcCases();
    for (int direction = 0; direction < 2; ++direction) {
        const CCalcCaseRootBase& list = block.directions[static_cast<std::size_t>(direction)];
        for (std::size_t i = 0; i < list.GetCount(); ++i) {
            const CTarvoCalcCaseBase* edited = list.GetCase(static_cast<std::ptrdiff_t>(i));
            // An empty slot is dropped and the later cases move up: with slot 1 of 0 to 2 empty,
            // the model gets two cases and the old slot 2 becomes case 1.
            if (edited == nullptr) continue;
            // A case of the abutment's class copies whole; another one gives its shared fields.
            auto calcCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
            calcCase->Copy(*edited);
            cases.AddCalcCase(direction, std::move(calcCase));
        }
    }
    MarkLoadsEdited(document, kLoadsClearMask);
    return true;
}

// The block belongs to the caller and is refilled here, also when the function then returns false,
// so its contents count as a result only after true.
bool EditAnyloads(forms::FormOpener& opener, abutment::CTamsoloDoc& document, AnyloadListBlock& block) {
    abutment::CTarvoACalc& model = document.GetModel();
    block.unitSystem = g_UnitSystem;
    block.loads.clear();
    for (std::size_t i = 0; i < model.GetAnyloadCount(); ++i) {
        CAnyloadInfo load;
        // A load that cannot be read: the dialog is not shown.
        if (model.GetAnyload(load, static_cast<std::ptrdiff_t>(i)) == 0) return false;
        // The number lets the caller trace each load after the edit: from loads 0, 1, 2, deleting
        // the middle one and adding another brings back 0, 2, -1.
        load.m_nReserved = static_cast<std::int32_t>(i);
        block.loads.push_back(load);
    }
    if (forms::OpenDialog(opener, kAnyloadList, block) != forms::kIdOk) return false;
    // Only the loads are replaced. The cases' assignments still refer to the old positions until
    // the caller has re-pointed them from the numbers in the block.
    model.RemoveAllAnyloads();
    for (const CAnyloadInfo& load : block.loads) model.AddAnyload(load);
    MarkLoadsEdited(document, kLoadsClearMask);
    return true;
}

bool EditAnyloadAssignments(forms::FormOpener& opener, abutment::CTamsoloDoc& document) {
    abutment::CTarvoACalc& model = document.GetModel();
    if (model.GetAnyloadCount() == 0) {
        platform::ShowMessage(load_dialogs::AssignAnyloadPresenter::kNoLoads, platform::MessageIcon::Warning);
        return false;
    }
    AssignAnyloadBlock block;
    std::vector<std::int32_t> stored;
    for (std::size_t i = 0; i < model.GetAnyloadCount(); ++i) {
        CAnyloadInfo load;
        if (model.GetAnyload(load, static_cast<std::ptrdiff_t>(i)) == 0) return false;
        // The load's own number must be saved before the next line overwrites it with the
        // position; after OK, StoredAnyloadNumber works from this list.
        stored.push_back(load.m_nReserved);
        load.m_nReserved = static_cast<std::int32_t>(i);
        block.loads.push_back(load);
    }
    abutment::CalcCaseLists& cases = model.GetCalcCases();
    for (int direction = 0; direction < 2; ++direction) {
        AssignAnyloadBlock::Page& page = block.pages[static_cast<std::size_t>(direction)];
        page.caption = GetDirectionName(direction, 1);
        page.caseCount = cases.GetCalcCaseCount(direction);
        for (int i = 0; i < page.caseCount; ++i) page.cases.InsertCase(cases.GetCalcCase(direction, i)->Clone(), -1);
    }
    if (forms::OpenDialog(opener, kAssignAnyload, block) != forms::kIdOk) return false;
    // The index addresses the block and the model alike, so this relies on the dialog keeping the
    // number and order of the loads.
    for (std::size_t i = 0; i < block.loads.size(); ++i) {
        // The load's stored field back: the numbering was the dialog's own.
        CAnyloadInfo load = block.loads[i];
        load.m_nReserved = StoredAnyloadNumber(static_cast<std::int32_t>(i), stored);
        model.SetAnyload(load, static_cast<std::ptrdiff_t>(i));
    }
    for (int direction = 0; direction < 2; ++direction) {
        const CCalcCaseRootBase& list = block.pages[static_cast<std::size_t>(direction)].cases;
        for (int i = 0; i < cases.GetCalcCaseCount(direction); ++i) {
            const CTarvoCalcCaseBase* edited = list.GetCase(i);
            // The case is overwritten in place, and an empty slot leaves the model's case
            // unchanged, whereas EditCalcCases drops it.
            if (edited != nullptr) cases.GetCalcCase(direction, i)->Copy(*edited);
        }
    }
    MarkLoadsEdited(document, kLoadsClearMask);
    return true;
}

// Method, X, Y and the cases go back to the model; the unit system and the side flag are only
// input for the sheet.
bool EditSuperloads(forms::FormOpener& opener, abutment::CTamsoloDoc& document) {
    abutment::CTarvoACalc& model = document.GetModel();
    abutment::CalcCaseLists& cases = model.GetCalcCases();
    SuperloadBlock block;
    for (int direction = 0; direction < 2; ++direction) {
        SuperloadBlock::Page& page = block.pages[static_cast<std::size_t>(direction)];
        abutment::CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        page.method = method.m_nInputMethod;
        page.x = method.m_dX;
        page.y = method.m_dY;
        page.unitSystem = g_UnitSystem;
        // The flag is the reverse of the record's value: 0 in the model gives 1 here, and anything
        // else gives 0.
        page.abutmentSide = model.GetBodyOptionRecord().m_nAbutmentSide == 0 ? 1 : 0;
        for (int i = 0; i < cases.GetCalcCaseCount(direction); ++i)
            page.cases.InsertCase(cases.GetCalcCase(direction, i)->Clone(), -1);
    }
    if (forms::OpenDialog(opener, kSuperloadSheet, block) != forms::kIdOk) return false;
    for (int direction = 0; direction < 2; ++direction) {
        const SuperloadBlock::Page& page = block.pages[static_cast<std::size_t>(direction)];
        abutment::CSuperloadMethod method;
        // Read again so that the fields the sheet does not edit keep their model values when the
        // whole record is stored below.
        model.GetSuperloadMethod(method, direction);
        method.m_nInputMethod = page.method;
        method.m_dX = page.x;
        method.m_dY = page.y;
        model.SetSuperloadMethod(method, direction);
        for (int i = 0; i < cases.GetCalcCaseCount(direction); ++i) {
            const CTarvoCalcCaseBase* edited = page.cases.GetCase(i);
            if (edited != nullptr) cases.GetCalcCase(direction, i)->Copy(*edited);
        }
    }
    MarkLoadsEdited(document, kLoadsClearMask);
    return true;
}

bool EditSeismicCoefficients(forms::FormOpener& opener, abutment::CTamsoloDoc& document) {
    SeismicCoefficientBlock block;
    // The coefficients are plain numbers held by value, so no cloning is needed, and the same
    // direction index is used for reading and writing.
    for (int direction = 0; direction < 2; ++direction)
        document.GetSeismicCoefficients(block.directions[static_cast<std::size_t>(direction)], direction);
    if (forms::OpenDialog(opener, kSeismicSheet, block) != forms::kIdOk) return false;
    for (int direction = 0; direction < 2; ++direction)
        document.SetSeismicCoefficients(block.directions[static_cast<std::size_t>(direction)], direction);
    MarkLoadsEdited(document, kLoadsClearMask);
    return true;
}

bool EditWaterLevel(forms::FormOpener& opener, abutment::CTamsoloDoc& document) {
    WaterLevelBlock block;
    abutment::CTarvoACalc& model = document.GetModel();
    // State 0 is the ordinary one and state 1 the seismic one, the order in which the block is
    // also written back.
    for (int state = 0; state < 2; ++state) model.GetWaterLevel(block.states[static_cast<std::size_t>(state)], state);
    if (forms::OpenDialog(opener, kWaterLevelSheet, block) != forms::kIdOk) return false;
    for (int state = 0; state < 2; ++state) model.SetWaterLevel(block.states[static_cast<std::size_t>(state)], state);
    // This mask is narrower than the one the other dialogs use: 0x7EF less 0x7EC is 0x3, the two
    // parapet bits 0x1 and 0x2.
    MarkLoadsEdited(document, kWaterLevelClearMask);
    return true;
}

}  // namespace abutment_loads
