#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Props_t {
    int ID = 0;
    std::string Name;
    int Type = 0;  // A PropsType.
    int Quality = 0;
    int Parameter = 0;  // The strength of its effect, which depends on the type.
    int Price = 0;      // Gold that making a slingshot costs.
    std::string Icon;
    std::string Descriotion;  // May hold "{Parameter}".
    std::string Remark;
    std::string Version;

    void ListColumns(Fields& fields);
};

// The item catalogue.
class StaticProps : public KeyedTable<Static_Props_t> {
public:
    StaticProps();

    const Row* GetProps(int propsID) const { return Find(propsID); }
    const std::vector<Row>& GetAllProps() const { return mDatas; }
    Rows GetPropsByType(PropsType propsType) const { return Where(&Row::Type, Code(propsType)); }
    // The id of a mecha part drawn at random; 0 when there is none.
    int GetComboProps() const;
};

namespace StaticDataInterface {
extern StaticProps Props;
}  // namespace StaticDataInterface

}  // namespace gf
