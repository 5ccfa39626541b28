#pragma once

#include <string>
#include <vector>

#include "village/hub/Building.h"

// The village's nine buildings.
namespace gf {

// The breeding house.
class BuildMating : public Building {
public:
    BuildMating() : Building(OpenModuleType::Mating) {}

private:
    void Enter() override;
    bool HasSomethingReady() const override;
};

// The training ground.
class BuildTrain : public Building {
public:
    BuildTrain() : Building(OpenModuleType::Train) {}

private:
    void Enter() override;
    bool HasSomethingReady() const override;
};

// The egg hill.
class BuildCatch : public Building {
    void Enter() override;
    bool HasSomethingReady() const override;
};

// The slingshot workshop.
class BuildPropHouse : public Building {
    void Enter() override;
    bool HasSomethingReady() const override;
};

// The post from which expeditions leave.
class BuildDispatch : public Building {
public:
    BuildDispatch() : Building(OpenModuleType::Dispatch1) {}

private:
    void Enter() override;
    bool HasSomethingReady() const override;
};

// The auction house, whose dot follows its cooldowns frame by frame, and is left alone while the house is locked.
class BuildAuction : public Building {
public:
    BuildAuction() : Building(OpenModuleType::Auction, "idle", true) {}

private:
    void Update() override { RefreshRedDot(); }
    void Enter() override;
    bool HasSomethingReady() const override;
};

// The arena.
class BuildPvp : public Building {
public:
    BuildPvp() : Building(OpenModuleType::Pvp) {}

private:
    void Enter() override;
};

class BuildShop : public Building {
public:
    BuildShop() : Building(OpenModuleType::Shop1) {}

private:
    void Enter() override;
};

// A building with nothing in it yet.
class BuildNone : public Building {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Enter() override;

    BuildingType mBuildType = BuildingType::None;
    std::vector<std::string> mTips;
};

}  // namespace gf
