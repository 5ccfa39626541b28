#pragma once

#include <cstdint>
#include <string>

namespace gf {

struct Static_Shop_t;

// How a row of the shop table stands today, for the shelf and the details alike.
namespace ShopOffer {

// A factor of the price; 1 for none.
float Discount(const Static_Shop_t& entry);
// Of `groupCount` purchases at once, after the discount: what the rule book charges.
int64_t Price(const Static_Shop_t& entry, int groupCount = 1);
int PurchasesLeft(const Static_Shop_t& entry);

// Paths below "Res/".
std::string Picture(const Static_Shop_t& entry);
const char* CurrencyPicture(const Static_Shop_t& entry);

}  // namespace ShopOffer

}  // namespace gf
