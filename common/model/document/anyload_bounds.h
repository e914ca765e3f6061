#pragma once
// An arbitrary load's values with the ranges its form dialog takes (common/model/loads/
// anyload_form_rows.h): the rows its form shows, each from the slot the row edits. A slot the form
// hides is neither edited nor read by the calculations, so it is not read here. An extent (Ｙ2, Ｘ2)
// below 0 is not named: documents hold loads laid that way, which the calculations take.

#include <cstddef>
#include <vector>

#include "common/model/document/input_bounds.h"

class CAnyloadInfo;

namespace anyload_bounds {

// "任意荷重 No.2(載荷重) Ｗ1" (index 1): the load's number, its name and the row's caption.
void AddAnyload(const CAnyloadInfo& load, std::size_t index, int unitSystem,
                std::vector<input_bounds::BoundedValue>& out);

}  // namespace anyload_bounds
