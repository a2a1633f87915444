/*
 * Defines the one shared CurrentCategoryRecord instance.
 */
#include "shop/current_category.h"

CurrentCategoryRecord CurrentCategory;
