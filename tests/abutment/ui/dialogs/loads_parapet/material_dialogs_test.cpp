// The shared material dialogs on the abutment's templates, and what the members' material forms do
// on OK and Cancel.

#include "abutment/ui/dialogs/loads_parapet/material_openers.h"
#include "common/ui/dialogs/materials/concrete_allow_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "support/globals_scope.h"

#include "loads_parapet_fixture.h"

#include <gtest/gtest.h>

namespace {

using abutment::ui::MaterialDialog;
using abutment::ui::MaterialMember;
using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;

// Checks two sides of the material dialogs: which concrete fields the edition puts in use, seen on
// a presenter with a fake host, and what the opener writes to the model after OK or Cancel. The
// opener test takes its pairs of member and dialog from a table and runs each on a new document.
// Cancel comes first and OK second on the same document, so OK starts from results that Cancel has
// been shown to leave alone.
TEST(AbutmentMaterialDialogs, TauCAndItsLabelAreOutOfUseBeforeEditionThree) {
    test_support::GlobalsScope globals;
    for (const auto& [edition, enabled] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}}) {
        ConcreteAllowPresenter dialog(kAbutmentConcreteAllowIds);
        dialog.CopyIn(CRcMaterial(), 1, edition);
        fields_test::FakeFieldHost host(dialog.Fields());
        dialog.Fields().Open();
        dialog.UpdateTauC();
        EXPECT_EQ(dialog.IdOfKind(ConcreteAllowPresenter::kTauCKind), 1577);
        EXPECT_EQ(dialog.Ids().tauCLabel, 1571);
        EXPECT_EQ(dialog.TauCEnabled(), enabled) << edition;
        EXPECT_EQ(dialog.Fields().IsFieldInUse(1577), enabled) << edition;
        EXPECT_TRUE(dialog.Fields().IsFieldInUse(1573)) << "σck is always in use";
    }
}

// The bending and the shear results of a member go together: emptying the bending results empties
// the data the shear check was made on, so its bit must not stay set.
TEST(AbutmentMaterialDialogs, OkClearsTheMembersBendingAndShearResultsAndCancelNothing) {
    // What is cleared follows the member and not the dialog: the concrete dialog, template 368,
    // clears 0x3 for the parapet, 0xC for the wall and 0x1E0 for the footing. The footing has four
    // bits, 0x20 to 0x100, since 0x10 is no group.
    const struct {
        MaterialMember member;
        MaterialDialog dialog;
        std::int32_t cleared;
        int templateId;
    } cases[] = {
        {MaterialMember::Parapet, MaterialDialog::Concrete, 0x3, 368},
        {MaterialMember::Parapet, MaterialDialog::SectionConstant, 0x3, 370},
        {MaterialMember::Wall, MaterialDialog::SteelBar, 0xC, 369},
        {MaterialMember::Wall, MaterialDialog::Concrete, 0xC, 368},
        {MaterialMember::Footing, MaterialDialog::Concrete, 0x1E0, 368},
    };
    for (const auto& c : cases) {
        AllDoneDocument fixture;
        const std::int32_t before = DoneBits(fixture.Model());
        forms::ScriptedOpener cancel;
        cancel.Answer<abutment::ui::MemberMaterialBlock>(abutment::ui::MaterialDialogKey(c.dialog).className,
                                                        [](abutment::ui::MemberMaterialBlock& b) {
                                                            // A strength unlike the 27 that OK gives later, so
                                                            // the two answers cannot be taken for each other.
                                                            b.material.m_dDesignStrength = 99.0;
                                                            return forms::kIdCancel;
                                                        });
        EXPECT_FALSE(abutment::ui::EditMemberMaterial(cancel, fixture.document, c.member, c.dialog));
        EXPECT_EQ(DoneBits(fixture.Model()), before);
        EXPECT_FALSE(fixture.document.IsModified());

        forms::ScriptedOpener ok;
        ok.Answer<abutment::ui::MemberMaterialBlock>(abutment::ui::MaterialDialogKey(c.dialog).className,
                                                    [](abutment::ui::MemberMaterialBlock& b) {
                                                        // The opener passes the edition in the block because
                                                        // the dialog decides by it whether τc is in use.
                                                        EXPECT_EQ(b.edition, 4);
                                                        b.material.m_dDesignStrength = 27.0;
                                                        return forms::kIdOk;
                                                    });
        EXPECT_TRUE(abutment::ui::EditMemberMaterial(ok, fixture.document, c.member, c.dialog));
        EXPECT_EQ(ok.AskedFor().at(0).id, c.templateId);
        // For the wall 0x1FEF becomes 0x1FE3 and for the footing 0x1E0F; the other members'
        // results must stay.
        EXPECT_EQ(DoneBits(fixture.Model()), before & ~c.cleared) << c.templateId;
        EXPECT_TRUE(fixture.document.IsModified());
        const abutment::CTarvoACalc& model = fixture.Model();
        // Reads the strength from the record of the member that was edited, so a material stored
        // with another member would fail here. The last branch takes any member that is neither
        // parapet nor wall as the footing.
        const CRcMember& member = c.member == MaterialMember::Parapet ? model.GetParapetInfo().m_member
                                  : c.member == MaterialMember::Wall  ? model.GetWallInfo().m_member
                                                                      : model.GetFootingMemberRecord();
        EXPECT_DOUBLE_EQ(member.m_material.m_dDesignStrength, 27.0);
    }
}

}  // namespace
