#pragma once
// The diameter with which a pile segment enters its springs, mm: a steel-pipe soil-cement pile's
// column, a steel pipe less twice its corrosion allowance unless the entered diameter is kept.

class CPileBase;

double SpringDiameter(const CPileBase& segment, bool deduct);
