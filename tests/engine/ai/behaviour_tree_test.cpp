/*
 * Runs small behaviour trees, written as content, on a dog whose tasks record their runs in a
 * diary. MakeDog writes a tree to a file and builds an object that uses it; DiaryOver lets time
 * pass and returns what was noted, emptying the diary so that the next call sees only new entries.
 * A task's start writes the opening bracket and its end the closing one, so an unclosed entry is a
 * task that still runs.
 */
#include "engine/ai/standard_tasks.h"
#include "engine/ai/task_ref.h"
#include "engine/content/component_registry.h"
#include "engine/content/document.h"
#include "engine/content/template.h"
#include "support/engine_test.h"

namespace tarvelo::pets {

using namespace engine;

struct Dog : Component {
    bool SeesCat = false;
    std::string Diary;
};

class SeesCat : public Conditional {
    TaskStatus OnUpdate() override { return Self<Dog>()->SeesCat ? TaskStatus::Success : TaskStatus::Inactive; }
};

/// Notes each run in the diary as "(name)".
class Act : public Task {
    void Describe(Fields& fields) override {
        fields.Required("name", _name);
        fields.Optional("answer", _answer);
        fields.Optional("shortens", _shortened);
    }

    void OnStart() override { Self<Dog>()->Diary += "(" + _name; }
    void OnEnd() override { Self<Dog>()->Diary += ")"; }

    // The names "faint" and "vanish" make the task switch off its own tree, or destroy its own
    // object, in the middle of a tick.
    TaskStatus OnUpdate() override {
        if (_shortened) _shortened->SetWaitTime(0.5F);
        if (_name == "faint") Tree().SetEnabled(false);
        if (_name == "vanish") DestroyImmediate(Object());
        return _answer;
    }

    std::string _name;
    TaskStatus _answer = TaskStatus::Running;
    TaskRef<WaitTask> _shortened;
};

/// A composite of the game's own: a sequence from the last child to the first, of tasks that answer at once.
class Backwards : public Composite {
    TaskStatus OnUpdate() override {
        for (int i = ChildCount() - 1; i >= 0; --i) {
            // Each update starts again from the last child and remembers no position, so a child
            // that kept running would have those after it ticked again every time.
            if (const TaskStatus status = Child(i).Tick(); status != TaskStatus::Success) return status;
        }
        return TaskStatus::Success;
    }
};

class Behaving : public EngineTest {
protected:
    Behaving() {
        Registry().Add<Dog>();
        // The tasks must be known by name before a tree that uses them is loaded.
        Registry().AddTasks<Act, Backwards, SeesCat>();
    }

    Ref<Dog> MakeDog(const std::string& tree) {
        // The running number keeps a second tree in the same test from overwriting the file of the
        // first.
        const std::string path = fmt::format("tree-{}", ++_treeCount);
        WriteContent(path + ".yaml", tree);
        return Make("components: {Dog: {}, BehaviourTree: {root: " + path + "}}")->GetComponent<Dog>();
    }

    std::string DiaryOver(Ref<Dog> dog, double seconds) {
        player.Wait(seconds);
        return std::exchange(dog->Diary, "");
    }

private:
    int _treeCount = 0;
};

TEST_F(Behaving, CompositesRunTheirChildrenOnce) {
    const std::string a = "Act: {name: a, answer: Success}, ";
    const std::string f = "Act: {name: f, answer: Failure}, ";
    const std::string r = "Act: {name: r}, ";
    // In the race the wait is over after 0.2 of the 0.5 seconds, which closes r; in the plain
    // Parallel nothing ends r, so its bracket stays open. When f fails beside r, the Parallel
    // fails and ends r after f, and the Selector moves on to a.
    const std::pair<std::string, std::string> cases[] = {
        {"Sequence: [" + a + f + a + "]", "(a)(f)"},
        {"Selector: [SeesCat, " + f + a + f + "]", "(f)(a)"},
        {"Parallel: [" + a + r + "]", "(a)(r"},
        {"Selector: [Parallel: [" + r + f + "], " + a + "]", "(r(f))(a)"},
        {"Parallel: {race: true, children: [" + r + "WaitTask: {time: 0.2}]}", "(r)"},
        {"Backwards: [" + f + a + a + "]", "(a)(a)(f)"},
    };
    for (const auto& [tree, diary] : cases) EXPECT_EQ(DiaryOver(MakeDog(tree), 0.5), diary) << tree;
}

TEST_F(Behaving, AConditionThatChangesAbortsWhatRuns) {
    struct Case {
        std::string Abort, OnSight, OnLoss;
    };
    // The dog sees no cat at first, so it naps. LowerPriority lets the sighting end the nap and
    // start the chase, but ignores the loss; Both also ends the chase when the cat is gone; None
    // leaves the nap running throughout.
    for (const Case& c : {Case{"None", "", ""}, {"LowerPriority", ")(chase", ""}, {"Both", ")(chase", ")(nap"}}) {
        const Ref<Dog> dog = MakeDog("Repeater: [Selector: [Sequence: {abort: " + c.Abort +
                                     ", children: [SeesCat, Act: {name: chase}]}, Act: {name: nap}]]");
        EXPECT_EQ(DiaryOver(dog, 0.1), "(nap");
        dog->SeesCat = true;
        EXPECT_EQ(DiaryOver(dog, 0.1), c.OnSight) << c.Abort;
        dog->SeesCat = false;
        EXPECT_EQ(DiaryOver(dog, 0.1), c.OnLoss) << c.Abort;
    }
}

TEST_F(Behaving, ATaskReachesTheOneItNamesInItsOwnCopy) {
    const Ref<Dog> original = MakeDog(R"(
Parallel:
  race: true
  children: [WaitTask: {time: 9}, WaitTask.rest: {time: 9}, Act: {name: a, shortens: rest}])");
    const Ref<Dog> copy = Instantiate(original->Object())->GetComponent<Dog>();
    // With the original gone, the copy's task can only shorten a wait in its own tree. That wait
    // drops from 9 seconds to 0.5, so the race is still open at 0.4 and over by 0.6.
    DestroyImmediate(original->Object());

    EXPECT_EQ(DiaryOver(copy, 0.4), "(a");
    EXPECT_EQ(DiaryOver(copy, 0.2), ")");
}

TEST_F(Behaving, SwitchingOffEndsTheRunAndSwitchingOnStartsAnew) {
    const Ref<Dog> dog = MakeDog("Sequence: [Act: {name: faint, answer: Success}, Act: {name: never}]");
    EXPECT_EQ(DiaryOver(dog, 0.1), "(faint)");
    // The tree begins at its first child again and does not resume at the second, so "faint" runs
    // once more and "never" is still not reached.
    Find<BehaviourTree>()->SetEnabled(true);
    EXPECT_EQ(DiaryOver(dog, 0.1), "(faint)");

    const Ref<Dog> ghost = MakeDog("Sequence: [Act: {name: vanish, answer: Success}, Act: {name: never}]");
    player.RunFrames(2);
    // A reference to a destroyed component tests false, so this shows that the task took its own
    // dog away.
    EXPECT_FALSE(ghost);
}

TEST_F(Behaving, AFaultyTreeIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Bark", "unknown task \"Bark\""},
        {"Act", "\"name\" is required"},
        {"Selector", "Selector needs children"},
        {"SeesCat: [SeesCat]", "SeesCat takes no children"},
        {"Act: {name: a, shortens: rest}", "no WaitTask \"rest\""},
    };
    for (const auto& [task, message] : cases) {
        try {
            MakeDog("Sequence:\n  - " + task);
            ADD_FAILURE() << task << " was accepted";
        } catch (const ContentError& error) {
            // The task stands on the second line of the file, below "Sequence:", and the error has
            // to point there.
            EXPECT_NE(std::string(error.what()).find(".yaml:2"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace tarvelo::pets
