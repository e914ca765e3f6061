#pragma once
// The largest bar of the steel-bar table: what a bar chosen from the table's drop-downs can have at
// most, in the current unit system (mm² SI, cm² otherwise).

// The largest area of one bar over every grade of the table, converted; 0 when the table is not
// ready. The table's current bar kind is left as it was.
double SteelBarTableLargestBarArea();
