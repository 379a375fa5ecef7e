// Named shared memory: one block per name, shared by every process that
// creates or opens it, alive while any handle or view holds it. The hook
// library leans on the last part: the block must vanish with the main program.
#include <algorithm>
#include <array>
#include <string>

#include "platform/sim/tests/sim_desk.h"

namespace platform::sim::test {
namespace {

constexpr char Name[] = "VelmoraTestSharedBlock";

TEST(SharedMemory, BlockVanishesWhenTheLastHolderCloses) {
  // The main program's handle, the hook's handle and the hook's view, let go
  // of in every order: the block lives until the last of them.
  enum Release { CloseCreatorHandle, CloseOpenerHandle, UnmapOpenerView };
  const char* names[] = {"close the creator's handle", "close the opener's handle", "unmap the opener's view"};
  std::array<Release, 3> order{CloseCreatorHandle, CloseOpenerHandle, UnmapOpenerView};
  int orders = 0;
  do {
    ++orders;
    Desk d;
    auto created = d.main.CreateMapping(Name, 64);
    ASSERT_TRUE(created.handle);
    MappingHandle opened = d.other.OpenMapping(Name);
    ASSERT_TRUE(opened);
    std::uint8_t* view = d.other.MapView(opened, 64);
    ASSERT_NE(view, nullptr);
    for (std::size_t i = 0; i < order.size(); ++i) {
      SCOPED_TRACE(std::string("step ") + std::to_string(i + 1) + ": " + names[order[i]]);
      switch (order[i]) {
        case CloseCreatorHandle: d.main.CloseMapping(created.handle); break;
        case CloseOpenerHandle: d.other.CloseMapping(opened); break;
        case UnmapOpenerView: d.other.UnmapView(view); break;
      }
      EXPECT_EQ(d.desk.MappingExists(Name), i + 1 < order.size());
    }
    EXPECT_FALSE(d.main.OpenMapping(Name));
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 6);
}

TEST(SharedMemory, ASecondCreateOpensTheExistingBlockAndSaysSo) {
  Desk d;
  auto first = d.main.CreateMapping(Name, 64);
  EXPECT_FALSE(first.alreadyExisted);
  std::uint8_t* mainView = d.main.MapView(first.handle, 64);
  ASSERT_NE(mainView, nullptr);
  mainView[5] = 0x5A;

  auto second = d.other.CreateMapping(Name, 256);
  EXPECT_TRUE(second.alreadyExisted);
  ASSERT_TRUE(second.handle);
  EXPECT_NE(second.handle, first.handle);
  // The block keeps the size it was made with; its memory is the one memory.
  EXPECT_EQ(d.other.MapView(second.handle, 256), nullptr);
  std::uint8_t* otherView = d.other.MapView(second.handle, 64);
  ASSERT_NE(otherView, nullptr);
  EXPECT_EQ(otherView[5], 0x5A);
  otherView[6] = 0x6B;
  EXPECT_EQ(mainView[6], 0x6B);

  // The second creator holds the block as an opener would.
  d.main.UnmapView(mainView);
  d.main.CloseMapping(first.handle);
  EXPECT_TRUE(d.desk.MappingExists(Name));
  d.other.UnmapView(otherView);
  d.other.CloseMapping(second.handle);
  EXPECT_FALSE(d.desk.MappingExists(Name));

  // Made again after it vanished: a new, zeroed block.
  auto again = d.main.CreateMapping(Name, 64);
  EXPECT_FALSE(again.alreadyExisted);
  std::uint8_t* fresh = d.main.MapView(again.handle, 64);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh[5], 0);
  EXPECT_EQ(fresh[6], 0);
  d.main.UnmapView(fresh);
  d.main.CloseMapping(again.handle);
}

TEST(SharedMemory, FailedOrRepeatedCallsDoNotChangeWhoHoldsTheBlock) {
  Desk d;
  EXPECT_FALSE(d.other.OpenMapping(Name));
  EXPECT_EQ(d.other.MapView(MappingHandle{}, 4), nullptr);

  auto created = d.main.CreateMapping(Name, 64);
  MappingHandle opened = d.other.OpenMapping(Name);
  ASSERT_TRUE(opened);
  // A view larger than the block fails and holds nothing.
  EXPECT_EQ(d.other.MapView(opened, 65), nullptr);
  // A handle closed twice lets go once: the other holder keeps the block.
  d.main.CloseMapping(created.handle);
  d.main.CloseMapping(created.handle);
  EXPECT_TRUE(d.desk.MappingExists(Name));
  EXPECT_EQ(d.main.MapView(created.handle, 64), nullptr);  // a closed handle maps nothing
  d.other.CloseMapping(opened);
  EXPECT_FALSE(d.desk.MappingExists(Name));
}

// On Windows every view has its own address, so unmapping one twice fails the
// second time and leaves other views alone.
TEST(SharedMemory, UnmappingOneViewTwiceLeavesTheOtherHoldersView) {
  Desk d;
  auto created = d.main.CreateMapping(Name, 64);
  std::uint8_t* mainView = d.main.MapView(created.handle, 64);
  MappingHandle opened = d.other.OpenMapping(Name);
  std::uint8_t* otherView = d.other.MapView(opened, 64);
  ASSERT_NE(mainView, nullptr);
  ASSERT_NE(otherView, nullptr);
  d.main.CloseMapping(created.handle);
  d.other.CloseMapping(opened);
  d.main.UnmapView(mainView);
  d.main.UnmapView(mainView);
  EXPECT_TRUE(d.desk.MappingExists(Name));
  if (d.desk.MappingExists(Name)) d.other.UnmapView(otherView);
}

// Windows closes a process's handles and views when it ends, so a block that
// only the main program held is gone once the program has ended, however it ended.
TEST(SharedMemory, BlockVanishesWhenItsOnlyHolderProcessEnds) {
  Desk d;
  d.desk.RegisterProgram("holder.exe", [](SimProcess& p) {
    auto created = p.CreateMapping(Name, 64);
    p.MapView(created.handle, 64);
    return 0;
  });
  EXPECT_EQ(d.desk.RunProgram("holder.exe", {}), 0);
  EXPECT_FALSE(d.desk.MappingExists(Name));
  EXPECT_FALSE(d.other.OpenMapping(Name));
}

// Kernel object names are case-sensitive: a block made under one spelling is
// not found under another, and a create under another spelling makes a second
// block.
TEST(SharedMemory, NamesAreCaseSensitive) {
  Desk d;
  auto made = d.main.CreateMapping("VelmoraCaseBlock", 16);
  ASSERT_TRUE(made.handle);
  EXPECT_FALSE(d.other.OpenMapping("velmoracaseblock"));
  EXPECT_FALSE(d.other.OpenMapping("VELMORACASEBLOCK"));
  MappingHandle same = d.other.OpenMapping("VelmoraCaseBlock");
  EXPECT_TRUE(same);
  auto second = d.other.CreateMapping("velmoracaseblock", 16);
  EXPECT_FALSE(second.alreadyExisted);
  std::uint8_t* a = d.main.MapView(made.handle, 16);
  std::uint8_t* b = d.other.MapView(second.handle, 16);
  ASSERT_TRUE(a && b);
  a[0] = 7;
  EXPECT_EQ(b[0], 0);
  d.main.UnmapView(a);
  d.other.UnmapView(b);
  d.main.CloseMapping(made.handle);
  d.other.CloseMapping(same);
  d.other.CloseMapping(second.handle);
  EXPECT_FALSE(d.desk.MappingExists("VelmoraCaseBlock"));
  EXPECT_FALSE(d.desk.MappingExists("velmoracaseblock"));
}

}  // namespace
}  // namespace platform::sim::test
