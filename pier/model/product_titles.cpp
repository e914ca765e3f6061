#include "pier/model/product_titles.h"

namespace pier {

const char* GetAppTitle() { return "Velquin for Windows"; }
const char* GetProductTitle() { return "Velquin"; }

}  // namespace pier
