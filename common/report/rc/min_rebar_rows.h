#pragma once
// The minimum-rebar rows under the stress rows of a bending case table: seven forms of the check,
// one writer each, printing the values and the verdict that the RC section library stored in the
// result's required-rebar record. Each fills a block from firstRow (the judgement row last, its
// text over columns 1 to 3) and, once every case of the line is written, the vertical caption in
// column 0. A case not computed shows "-" in every row of the block; a case without a stored result
// or without the record ends the block there, without the caption.

#include "common/report/rc/rc_case_rows.h"

#include <string_view>

class CRcMember;

namespace report {

class MinRebarRows : public RcCaseRows {
public:
    using RcCaseRows::RcCaseRows;

    // Rows of each form, the judgement row included.
    static constexpr int kFourThirdsRows = 5;
    static constexpr int kCrackingMomentRows = 11;
    static constexpr int kUltimateMomentRows = 13;
    static constexpr int kFailureMomentRows = 13;
    static constexpr int kAxialRows = 9;
    static constexpr int kAxialUltimateRows = 12;
    static constexpr int kCombinedRows = 18;

    // As ≥ As,min or As ≥ 4/3·Asn; bd002 names the minimum "0.002･b･d", else "0.005･b･d".
    void FillMinRebarRowsFourThirds(CPrintTable& table, int firstRow, std::string_view caption,
                                    const CRcResultRootBase& position, int list, int firstCase, int lastCase,
                                    bool bd002) const;
    // As ≥ As,min or Md ≤ 3/4·Mc.
    void FillMinRebarRowsCrackingMoment(CPrintTable& table, int firstRow, std::string_view caption,
                                        const CRcMember& member, const CRcResultRootBase& position, int list,
                                        int firstCase, int lastCase) const;
    // (Mu ≥ Mc or 1.7·Md ≤ Mc) and As ≥ As5.
    void FillMinRebarRowsUltimateMoment(CPrintTable& table, int firstRow, std::string_view caption,
                                        const CRcMember& member, const CRcResultRootBase& position, int list,
                                        int firstCase, int lastCase) const;
    // (Mu ≥ Mc or Md ≤ 3/4·Mc) and As ≥ As5, Mu the failure resisting moment.
    void FillMinRebarRowsFailureMoment(CPrintTable& table, int firstRow, std::string_view caption,
                                       const CRcMember& member, const CRcResultRootBase& position, int list,
                                       int firstCase, int lastCase) const;
    // ΣAs ≥ 0.0015·Ac (0.008·A'), from required-rebar record `record`.
    void FillAxialMinRebarRows(CPrintTable& table, int record, int firstRow, std::string_view caption,
                               const CRcResultRootBase& position, int list, int firstCase, int lastCase) const;
    // ΣAs ≥ 0.008·max(A1', A2') and ΣAs ≥ As5; A2' only when the member asks for the second axial case.
    void FillAxialMinRebarRowsUltimate(CPrintTable& table, int record, int firstRow, std::string_view caption,
                                       const CRcMember& member, const CRcResultRootBase& position, int list,
                                       int firstCase, int lastCase) const;
    // The bending and axial parts of the national ministry's guide together.
    void FillCombinedMinRebarRows(CPrintTable& table, int record, int firstRow, std::string_view caption,
                                  const CRcMember& member, const CRcResultRootBase& position, int list,
                                  int firstCase, int lastCase) const;

    struct RowSpec;

private:
    void FillBlock(CPrintTable& table, int firstRow, std::string_view caption, const CRcMember* member,
                   const CRcResultRootBase& position, int list, int record, int firstCase, int lastCase,
                   const RowSpec* rows, int count, std::string_view judgement) const;
};

}  // namespace report
