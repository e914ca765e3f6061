#pragma once
// What the tests of the load dialogs share: a load case with the targets, the earth pressure and the
// σsa of the programs' own cases, and the recorder of the messages shown.

#include "common/model/loads/calc_case_root.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace loads_test {

class TestCase : public CTarvoCalcCaseBase {
public:
    void Copy(const CTarvoCalcCaseBase& other) override {
        CTarvoCalcCaseBase::Copy(other);
        if (const auto* t = dynamic_cast<const TestCase*>(&other)) *this = *t;
    }
    std::unique_ptr<CTarvoCalcCaseBase> Clone() const override { return std::make_unique<TestCase>(*this); }
    std::int32_t GetColumnTarget() const override { return column; }
    void SetColumnTarget(std::int32_t v) override { column = v; }
    std::int32_t GetStabilityTarget() const override { return stability; }
    void SetStabilityTarget(std::int32_t v) override { stability = v; }
    std::int32_t GetEarthPressure() const override { return earth; }
    void SetEarthPressure(std::int32_t v) override { earth = v; }
    std::int32_t GetUseDeadLoadSigmaSa() const override { return sigmaSa; }
    void SetUseDeadLoadSigmaSa(std::int32_t v) override { sigmaSa = v; }

    std::int32_t column = 1, stability = 1, earth = 1, sigmaSa = 0;
    // Reactions by quantity and bearing line.
    double reactions[6][2] = {};
};

inline std::unique_ptr<TestCase> NamedCase(const std::string& name) {
    auto c = std::make_unique<TestCase>();
    c->m_strName = name;
    return c;
}

inline void Fill(CCalcCaseRootBase& list, int count) {
    for (int i = 0; i < count; ++i) list.InsertCase(NamedCase("ケース" + std::to_string(i + 1)), -1);
}

// Every message the code under test shows, answered from a script.
class Messages : public ::testing::Test {
protected:
    Messages() : scope(messages) {}
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    std::size_t Count() const { return messages.Shown().size(); }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

}  // namespace loads_test
