#pragma once

#include "tables/frame/Table.h"

namespace gf {

struct Static_Shop_t {
    int ID = 0;
    int Layer = 0;  // From 1.
    int propId = 0;
    int GroupNum = 0;  // Items in one purchase.
    int PurchaseCap = 0;
    int Currency = 0;  // The item id of gold or of diamonds.
    int Price = 0;

    void ListColumns(Fields& fields);
};

// The daily shop: four entries for each layer.
class StaticShop : public Table<Static_Shop_t> {
public:
    StaticShop();

    const std::vector<Row>& GetAllData() const { return mDatas; }
    // By the id of the entry, not of its item.
    const Row* GetShopProps(int entryID) const { return First(Equals(&Row::ID, entryID)); }
    const Row* GetShopProps(int layer, int propsID) const {
        return First([&](const Row& row) { return row.Layer == layer && row.propId == propsID; });
    }
};

namespace StaticDataInterface {
extern StaticShop Shop;
}  // namespace StaticDataInterface

}  // namespace gf
