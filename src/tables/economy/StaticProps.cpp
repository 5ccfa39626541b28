/*
 * Loads the item catalogue from Props.csv, keyed by ID, and draws from it.
 */
#include "tables/economy/StaticProps.h"

#include "engine/data/Fields.h"

namespace gf {

StaticProps::StaticProps() : KeyedTable("Props.csv", "ID", &Row::ID) {}
void Static_Props_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Type, Quality, Parameter, Price, Icon, Descriotion, Remark, Version);
}

int StaticProps::GetComboProps() const {
    // Column narrows the catalogue to the IDs of the ComboCock rows before one is drawn.
    return RandomHelper::RandomItem(Column(&Row::ID, Equals(&Row::Type, Code(PropsType::ComboCock))));
}

}  // namespace gf
