/*
 * Fixture for the table tests. The tables are global, so clearing them on both sides keeps one
 * test's rows from reaching the next. Species fills in just the rooster fields that the draws
 * filter on, with no weather limit by default.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "tables/AllTables.h"

namespace gf {

namespace Tables = StaticDataInterface;

// Starts and ends with an empty registry.
class TablesTest : public EngineTest {
protected:
    using Ids = std::vector<int>;

    TablesTest() { Clear(); }
    ~TablesTest() override { Clear(); }

    static Static_Cock_t Species(int id, int quality, Heterogeneity kind, GainCockAccess gain = GainCockAccess::All,
                                 WeatherType weather = WeatherType::None) {
        return {.ID = id,
                .Heterogeneous = Code(kind),
                .Quality = quality,
                .GainType = Code(gain),
                .WeatherLimit = Code(weather)};
    }

private:
    static void Clear() {
        for (TableBase* table : Tables::All()) table->DeInit();
    }
};

}  // namespace gf
