#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Platform.h"
#include "framework/Config.h"
#include "framework/FrameworkModule.h"
#include "services/FakeServices.h"
#include "services/MarletHelper.h"
#include "services/NetManager.h"
#include "services/ServicesModule.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "tables/AllTables.h"

namespace gf {

// The services as on a first launch without settings.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        Platform::SetDataFolder(mFolder.Path());
        RegisterFrameworkModule();
        RegisterServicesModule();
        Services::Current() = Services::Offline();
        Config::HTTP_URL.clear();
        MarletHelper::DeviceId.clear();
        MarletHelper::mIsInited = false;
        Create<NetManager>();
        // What the gift codes of the stand-in server hand out, and a rooster.
        StaticDataInterface::Props.SetRows({{.ID = 101}, {.ID = 102}, {.ID = 2101}});
        StaticDataInterface::Cocks.SetRows({{.ID = 1501}});
    }

    template <class T>
    static Ref<T> Create() {
        return Node::Create("Service")->AddComponent<T>();
    }

private:
    const TemporaryFolder mFolder;
};

}  // namespace gf
