/*
 * Holds the dialog's choices along with the factors that belong to them. CopyIn accepts a factor
 * as handed in, without comparing it to its zone or class; a later selection replaces it from the
 * level-2 tables.
 */
#include "common/ui/dialogs/importance_zone_presenter.h"

#include "common/rc/level2/level2_factors.h"
#include "common/rc/level2/level2_names.h"
#include "common/ui/fields/field_text.h"

namespace {
// An item's position is the number passed to the name function, so a combo's index can be stored
// directly. The function must return a non-null text for each index below count.
std::vector<std::string> NameItems(const char* (*name)(int), int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.emplace_back(name(i));
    return items;
}
}  // namespace

void ImportanceZonePresenter::CopyIn(std::int32_t zone, double cz, std::int32_t groundType, std::int32_t importance,
                                     double ci) {
    zone_ = zone;
    cz_ = cz;
    ground_ = groundType;
    importance_ = importance;
    ci_ = ci;
}

std::vector<std::string> ImportanceZonePresenter::ZoneItems() { return NameItems(SeismicZoneName, 3); }
std::vector<std::string> ImportanceZonePresenter::GroundItems() { return NameItems(GroundTypeName, 3); }
std::vector<std::string> ImportanceZonePresenter::ImportanceItems() { return NameItems(ImportanceClassName, 2); }

void ImportanceZonePresenter::SelectZone(std::int32_t zone) {
    zone_ = zone;
    cz_ = ZoneFactor(zone);
}

// The class is kept as given, but the lookup sees only 0 or 1: a value of 2 stays 2 in importance_
// and gets class 1's factor, 0.8.
void ImportanceZonePresenter::SelectImportance(std::int32_t importance) {
    importance_ = importance;
    ci_ = ImportanceFactor(importance != 0 ? 1 : 0);
}

std::string ImportanceZonePresenter::CzText() const { return fields::NumberText(kFormat, cz_); }
std::string ImportanceZonePresenter::CiText() const { return fields::NumberText(kFormat, ci_); }
