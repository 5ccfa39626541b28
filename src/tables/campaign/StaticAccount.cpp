/*
 * Ties the rows of Account.csv to their fields, with the player's level itself as the key.
 */
#include "tables/campaign/StaticAccount.h"

#include "engine/data/Fields.h"

namespace gf {

StaticAccount::StaticAccount() : KeyedTable("Account.csv", "Level", &Row::Level) {}
void Static_Account_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, Exp, AdsBoxGold, AdsBoxDiamond, Remark);
}

}  // namespace gf
