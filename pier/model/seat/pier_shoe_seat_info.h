#pragma once
// The bridge-seat check of the pier: its options, the initial values of new seats, the common
// factor β, the strengths of the cap beam's material, and per bearing line ("支承ﾗｲﾝ-1",
// "支承ﾗｲﾝ-2") the seats in ascending X. The model root keeps one but does not store it in the
// document; its done flag is the calculation-status bit 0x1000.

#include "pier/model/seat/shoe_seat_info.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

namespace pier {

class CPierShoeSeatInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kLineCount = 2;
    static constexpr const char* kNoDesignStrength = "ｺﾝｸﾘｰﾄの設計基準強度が設定されていません";
    static constexpr const char* kNoYieldStrength = "鉄筋の降伏強度が設定されていません";
    using SeatList = std::vector<std::unique_ptr<CShoeSeatInfo>>;

    CPierShoeSeatInfo() = default;
    CPierShoeSeatInfo(const CPierShoeSeatInfo& other) : CPierShoeSeatInfo() { CopyFrom(other); }
    CPierShoeSeatInfo& operator=(const CPierShoeSeatInfo& other) {
        CopyFrom(other);
        return *this;
    }

    // int32 version, done; a version below 1 ends there (everything else default, version 1). Then
    // the four rules, β, σck, σsy, grade, the initial values and bar groups, and per line its three
    // counters and its seat list. Reading replaces the seats.
    void Serialize(platform::Archive& ar) override;
    // Every member; the seats are cloned.
    void CopyFrom(const CPierShoeSeatInfo& other);

    // Lines in use: 2 when two lines are chosen, else 1.
    int GetLineCount() const { return m_nLineRule == 1 ? 2 : 1; }
    // Unless the seats are entered apart: two seat lines when both bearing lines hold a bearing,
    // else one.
    void UpdateLineRule(std::size_t bearingsOfLine1, std::size_t bearingsOfLine2) {
        if (m_nPositionRule != 0) return;
        m_nLineRule = bearingsOfLine1 > 0 && bearingsOfLine2 > 0 ? 1 : 0;
    }

    // 0 also clears the six line counters.
    void SetDone(std::int32_t flag);
    void RemoveAllSeats();
    // Null for a line other than 0 or 1 or an index out of range.
    CShoeSeatInfo* GetShoeSeat(int line, std::ptrdiff_t index) const;
    std::size_t GetSeatCount(int line) const;
    // New seats from the initial values at the tail, or seats deleted from the tail, until the line
    // holds n (none for n <= 0); 1, or 0 for a bad line.
    int SetSeatCount(int line, std::ptrdiff_t n);
    // Before the first seat whose X is not smaller, else at the end; 1, or 0 for a bad line or null.
    int InsertSeat(int line, std::unique_ptr<CShoeSeatInfo> seat);
    void RemoveSeat(int line, std::ptrdiff_t index);
    // The initial type, α, Lv, Lh, An and bar groups into a seat; its bar input becomes 0.
    void InitSeat(CShoeSeatInfo& seat) const;
    void ResetLine(int line);
    double GetInitialSteelSum() const { return SumSteelArea(m_steel, m_nSteel); }
    // Per line in use: the computed, failing and printed seats; done when any was computed.
    void CountResults();

    // Before the check: strengths set, every seat's inputs valid, edge distances from the geometry
    // (m to mm or cm) and shared between neighbours. 0 after the message of the first problem.
    int PrepareSeats();
    // Neighbouring seats of one line on the same side share the concrete between them.
    void ShareEdgeDistances();
    // The capacity of every seat to calculate whose geometry is known; 0 when one fails.
    int CalcSeats();

    std::int32_t m_nVersion = 1;
    std::int32_t m_bDone = 0;
    std::int32_t m_nPositionRule = 0;  // 0 上部工反力の支承位置を参照, 1 入力する
    std::int32_t m_nLineRule = 0;      // 0 １系統, 1 ２系統
    std::int32_t m_nAlphaRule = 0;     // 0 自動計算, 1 入力する
    std::int32_t m_nRdRule = 0;        // 0 自動計算, 1 入力する
    double m_dBeta = 0.5;              // 補強筋の負担分の補正係数 (全橋座共通)
    double m_dSigmaCk = 0.0;           // of the cap beam's material
    double m_dSigmaSy = 0.0;
    std::string m_strSteelGrade;
    // Initial values of new seats.
    std::int32_t m_nShoeType = 0;
    double m_dAlpha = 1.0;
    double m_dLv = 0.0;
    double m_dLh = 0.0;
    double m_dAn = 0.0;
    std::int32_t m_nSteel = 0;
    ShoeSeatSteelGroups m_steel;
    // Per line.
    std::array<std::int32_t, kLineCount> m_nComputed{};
    std::array<std::int32_t, kLineCount> m_nFailing{};
    std::array<std::int32_t, kLineCount> m_nPrinted{};

private:
    static bool IsLine(int line) { return line == 0 || line == 1; }
    void ShareLine(SeatList& seats);

    std::array<SeatList, kLineCount> m_seats;
};

}  // namespace pier
