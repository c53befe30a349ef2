/*
 * Checks how a facade routes a message name to a command or to views. A name with a registered
 * command goes to that command alone; without one it goes to the views that listed the name. Each
 * facade test builds its own engine::World, and the commands append to the Log held there, so the
 * lines in Log give the exact order of what ran.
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
    // Logging from the constructor makes each new instance visible, apart from the line that
    // Execute adds.
    SecondCommand() { engine::World::Current().Get<Log>().lines.emplace_back("made"); }
    void Execute(IMessage& m) override
    {
        engine::World::Current().Get<Log>().lines.push_back("second:" + m.Name());
    }
};
struct NotACommand
{
    NotACommand() { engine::World::Current().Get<Log>().lines.push_back("not-a-command made"); }
};
struct View : IView
{
    std::vector<std::string> got;
    void OnMessage(IMessage& m) override { got.push_back(m.Name()); }
};

struct TestFacade : Facade
{
    TestFacade() { Construct(); }
};

TEST(Controller, SecondRegistrationReplacesAndEachSendMakesAFreshInstance)
{
    engine::World world;
    TestFacade facade;
    facade.RegisterCommand("X", CommandType::Of<FirstCommand>("FirstCommand"));
    facade.RegisterCommand("X", CommandType::Of<SecondCommand>("SecondCommand"));
    facade.SendMessageCommand("X");
    facade.SendMessageCommand("X");
    // Two sends give two "made" lines, so the instance is built by the send. One built at
    // registration would add a line before the first "second:X".
    EXPECT_EQ(world.Get<Log>().lines, (std::vector<std::string>{"made", "second:X", "made", "second:X"}));
}

TEST(Controller, CommandHidesViewsUntilRemoved)
{
    engine::World world;
    TestFacade facade;
    View view;
    Controller::Instance().RegisterViewCommand(&view, {"Y"});
    facade.SendMessageCommand("Y");
    facade.RegisterCommand("Y", CommandType::Of<FirstCommand>("FirstCommand"));
    facade.SendMessageCommand("Y");
    facade.RemoveCommand("Y");
    facade.SendMessageCommand("Y");
    facade.SendMessageCommand("nobody"); // neither command nor view: nothing happens
    // The view gets the first and third sends. The second went to the command alone, and the
    // view's own registration outlived it.
    EXPECT_EQ(view.got, (std::vector<std::string>{"Y", "Y"}));
    EXPECT_EQ(world.Get<Log>().lines, (std::vector<std::string>{"first:Y"}));
}

TEST(Controller, ViewListsMergeWithoutDuplicatesAndKeepTheirEntry)
{
    engine::World world;
    View view;
    // ViewCommands is called on the concrete class. A cast to a reference throws std::bad_cast on
    // a mismatch, which fails the test.
    auto& c = dynamic_cast<Controller&>(Controller::Instance());
    c.RegisterViewCommand(&view, {"a", "b"});
    c.RegisterViewCommand(&view, {"b", "c"});
    EXPECT_EQ(c.ViewCommands(&view), (std::vector<std::string>{"a", "b", "c"}));
    // "zzz" was not registered, and removing it must do no harm.
    c.RemoveViewCommand(&view, {"a", "b", "c", "zzz"});
    EXPECT_TRUE(c.ViewCommands(&view).empty());
}

TEST(Controller, NonCommandClassIsMadeAndDropped)
{
    engine::World world;
    TestFacade facade;
    facade.RegisterCommand("N", CommandType::Of<NotACommand>("NotACommand"));
    facade.SendMessageCommand("N");
    EXPECT_EQ(world.Get<Log>().lines, (std::vector<std::string>{"not-a-command made"}));
}

TEST(Controller, RegisterMultiAndRemoveMulti)
{
    engine::World world;
    TestFacade facade;
    facade.RegisterMultiCommand(CommandType::Of<FirstCommand>("FirstCommand"), {"p", "q"});
    EXPECT_TRUE(facade.HasCommand("p"));
    EXPECT_TRUE(facade.HasCommand("q"));
    facade.RemoveMultiCommand({"p", "q"});
    EXPECT_FALSE(facade.HasCommand("p"));
}

TEST(Message, TextForm)
{
    // An absent body or type prints as the word null, not as an empty text.
    EXPECT_EQ(Message("Go").ToString(), "Notification Name: Go\nBody:null\nType:null");
    EXPECT_EQ(Message("Go", std::string("b"), std::string("t")).ToString(),
              "Notification Name: Go\nBody:b\nType:t");
}

} // namespace
