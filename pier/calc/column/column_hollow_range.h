#pragma once
// The hollow part of the column as its checks see it: from the lower end of the hollow (not below
// the column base) up to its upper end, both heights above the column base; nothing for a solid
// column or a hollow that ends below the base.

namespace pier {
class CPierColumnInfo;
class CTarvoStructPier;
}  // namespace pier

namespace pier::calc {

// The column's hollow range [max(a, 0), a + b] from the pier record's hollow bottom a and hollow
// height b, when the pier is hollow and a + b > 0; else both ends 0.
void SetColumnHollowRange(CPierColumnInfo& column, const CTarvoStructPier& pier);

}  // namespace pier::calc
