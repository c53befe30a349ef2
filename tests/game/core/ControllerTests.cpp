/*
 * Checks how a facade runs commands by message name, and the text form of a message. Commands
 * write their trace to a Log kept by the current World, so the World is made before the facade.
 */
#include "engine/core/World.h"
#include "game/core/Facade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Com::Orvane::Core;

namespace {

struct Log
{
    std::vector<std::string> lines;
};

struct FirstCommand : ControllerCommand
{
    void Execute(IMessage& m) override
    {
        ControllerCommand::Execute(m);
        engine::World::Current().Get<Log>().lines.push_back("first:" + m.Name());
    }
};
struct SecondCommand : ControllerCommand
{
    // Writing from the constructor makes new instances visible: two sends must give made twice.
    SecondCommand() { engine::World::Current().Get<Log>().lines.emplace_back("made"); }
    void Execute(IMessage& m) override
    {
        engine::World::Current().Get<Log>().lines.push_back("second:" + m.Name());
    }
};
struct TestFacade : Facade
{
    TestFacade() { Construct(); }
};

TEST(Controller, SecondRegistrationReplacesAndEachSendMakesAFreshInstance)
{
    engine::World world;
    TestFacade facade;
    // Replaced by the next registration under X, so no line starting with first may appear in the
    // log.
    facade.RegisterCommand("X", CommandType::Of<FirstCommand>("FirstCommand"));
    facade.RegisterCommand("X", CommandType::Of<SecondCommand>("SecondCommand"));
    facade.SendMessageCommand("X");
    facade.SendMessageCommand("X");
    facade.SendMessageCommand("nobody"); // no command: nothing happens
    EXPECT_EQ(world.Get<Log>().lines, (std::vector<std::string>{"made", "second:X", "made", "second:X"}));
}

TEST(Message, TextForm)
{
    // An absent body or type is printed as the word null.
    EXPECT_EQ(Message("Go").ToString(), "Notification Name: Go\nBody:null\nType:null");
    EXPECT_EQ(Message("Go", std::string("b"), std::string("t")).ToString(),
              "Notification Name: Go\nBody:b\nType:t");
}

} // namespace
