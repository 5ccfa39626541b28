#include "tables/economy/StaticProps.h"

namespace gf {

int StaticProps::GetComboProps() const {
    return RandomHelper::RandomItem(Column(&Row::ID, Equals(&Row::Type, Code(PropsType::ComboCock))));
}

}  // namespace gf
