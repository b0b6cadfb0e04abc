/*
 * Checks the m035 sort routines, which sort the first n elements of one-based arrays in place and
 * can move a second array of tags along with the keys. Most tests start the tags as 1 to n, so
 * afterwards tags(i) tells where the key now at i stood before. The order is that of a heap sort
 * and equal keys do not keep their sequence, so the exact tags are part of what is checked. The
 * last test runs a single sift-down step on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/errors.h"
#include "shell/error_state.h"
#include "shell/sorting.h"

namespace {

template <typename T>
VbArray<T> oneBased(const std::vector<T>& items) {
  // The bounds are 1 to the item count, since the routines address elements from 1; item 0 of the
  // vector lands at index 1.
  VbArray<T> a(1, int32_t(items.size()));
  for (size_t i = 0; i < items.size(); ++i) a(int32_t(i) + 1) = items[i];
  return a;
}

template <typename T>
std::vector<T> items(const VbArray<T>& a) {
  return std::vector<T>(a.begin(), a.end());
}

std::vector<int32_t> oneToN(int32_t n) {
  std::vector<int32_t> v(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) v[size_t(i)] = i + 1;
  return v;
}

TEST(SortSingleLongArrays, KeysWithTheirTags) {
  struct SortCase {
    const char* name;
    std::vector<float> keys;
    std::vector<float> sorted;
    std::vector<int32_t> tags;  // tags start as 1..n
  };
  // Equal keys do not sink in the heap, so each step only swaps the root with the last element:
  // tags 1 2 3 4 5 become 5 2 3 4 1, then 4 2 3 5 1, then 3 2 4 5 1 and finally 2 3 4 5 1.
  const SortCase cases[] = {
      {"three keys", {3, 1, 2}, {1, 2, 3}, {2, 3, 1}},
      {"equal keys rotate their tags", {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, {2, 3, 4, 5, 1}},
      {"two equal keys", {7, 7}, {7, 7}, {2, 1}},
      {"already sorted", {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {"missing and invalid markers at the ends",
       {2.5f, 3.4e38f, -1.0f, -3.4e38f},
       {-3.4e38f, -1.0f, 2.5f, 3.4e38f},
       {4, 3, 1, 2}},
  };
  for (const SortCase& c : cases) {
    const int32_t n = int32_t(c.keys.size());
    VbArray<float> keys = oneBased(c.keys);
    VbArray<int32_t> tags = oneBased(oneToN(n));
    m035SortSingleLongArrays(n, keys, tags);
    EXPECT_EQ(items(keys), c.sorted) << c.name;
    EXPECT_EQ(items(tags), c.tags) << c.name;
  }
}

TEST(SortSingleLongArrays, TagsFollowTheirKeysOnALargerSet) {
  std::vector<float> values;
  // The remainders take 211 different values, so among 500 keys each value occurs two or three
  // times.
  for (int i = 0; i < 500; ++i) values.push_back(float((i * 7919) % 211) - 100.0f);
  VbArray<float> keys = oneBased(values);
  VbArray<int32_t> tags = oneBased(oneToN(500));
  m035SortSingleLongArrays(500, keys, tags);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // With duplicates several tag orders are valid, so each key is looked up through its tag instead
  // of being compared with a fixed list.
  for (int32_t i = 1; i <= 500; ++i) EXPECT_EQ(keys(i), values[size_t(tags(i) - 1)]) << i;
  std::vector<int32_t> seen = items(tags);
  std::sort(seen.begin(), seen.end());
  // Sorted again, the tags must be 1 to 500, which shows that none was lost or doubled.
  EXPECT_EQ(seen, oneToN(500));
}

TEST(SortNumericArray, LeavesElementsAboveNAlone) {
  // The fifth element is the smallest, so it would move to the front if the sort went past n.
  VbArray<float> values = oneBased(std::vector<float>{4, 2, 3, 1, 0});
  m035SortNumericArray(4, values);
  EXPECT_EQ(items(values), (std::vector<float>{1, 2, 3, 4, 0}));
  EXPECT_EQ(gCurrentProcName, "m035SortNumericArray");
}

TEST(Sorting, ZeroAndOneElementChangeNothing) {
  for (int32_t n : {0, 1}) {
    // The two elements are out of order, so a sort that ignored n would show.
    VbArray<float> keys = oneBased(std::vector<float>{9, 1});
    VbArray<int32_t> tags = oneBased(std::vector<int32_t>{5, 6});
    m035SortSingleLongArrays(n, keys, tags);
    m035SortNumericArray(n, keys);
    EXPECT_EQ(items(keys), (std::vector<float>{9, 1})) << n;
    EXPECT_EQ(items(tags), (std::vector<int32_t>{5, 6})) << n;
    VbArray<std::string> words = oneBased(std::vector<std::string>{"b", "a"});
    m035SortStringArray(n, words);
    m035SortStringLongArrays(n, words, tags);
    EXPECT_EQ(items(words), (std::vector<std::string>{"b", "a"})) << n;
  }
}

TEST(SortStringArray, IgnoresCaseButKeepsIt) {
  VbArray<std::string> words = oneBased(std::vector<std::string>{"cherry", "Banana", "apple"});
  m035SortStringArray(3, words);
  EXPECT_EQ(items(words), (std::vector<std::string>{"apple", "Banana", "cherry"}));
}

TEST(SortStringLongArrays, UpperCaseBeforeLowerCase) {
  // This routine compares character codes: 'B' is 66 and 'a' is 97, so "Banana" comes first,
  // whereas m035SortStringArray puts "apple" first.
  VbArray<std::string> words = oneBased(std::vector<std::string>{"cherry", "apple", "Banana"});
  VbArray<int32_t> tags = oneBased(std::vector<int32_t>{1, 2, 3});
  m035SortStringLongArrays(3, words, tags);
  EXPECT_EQ(items(words), (std::vector<std::string>{"Banana", "apple", "cherry"}));
  EXPECT_EQ(items(tags), (std::vector<int32_t>{3, 2, 1}));
}

TEST(SortStringLongArrays, EqualKeysAndPrefixes) {
  // A prefix sorts before the longer word. The heap takes the first "ab" out first and puts it in
  // slot 4, then the other one in slot 3, which gives the tags 3 and 1 at the end.
  VbArray<std::string> words = oneBased(std::vector<std::string>{"ab", "a", "ab", "a"});
  VbArray<int32_t> tags = oneBased(oneToN(4));
  m035SortStringLongArrays(4, words, tags);
  EXPECT_EQ(items(words), (std::vector<std::string>{"a", "a", "ab", "ab"}));
  // Equal keys end up in the order the heap gives, which callers see in the tags.
  EXPECT_EQ(items(tags), (std::vector<int32_t>{2, 4, 3, 1}));
}

TEST(Sorting, ArrayShorterThanNFailsWithError9BeforeMovingAnything) {
  // The tags are one element short. The lengths have to be checked before the first move, or keys
  // and tags would be left half sorted.
  VbArray<float> keys = oneBased(std::vector<float>{3, 2, 1});
  VbArray<int32_t> tags = oneBased(std::vector<int32_t>{1, 2});
  try {
    m035SortSingleLongArrays(3, keys, tags);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number, 9);
  }
  EXPECT_EQ(items(keys), (std::vector<float>{3, 2, 1}));
  // Three elements are not enough here: the indexes run from 0 to 2, and index 3 is missing.
  VbArray<float> zeroBased(0, 2);
  EXPECT_THROW(m035SortNumericArray(3, zeroBased), RuntimeError);
}

TEST(SiftDown, MovesOneNodeDownAndReportsWhereItStopped) {
  // Node 1 (key 1) under children 5 and 4: it goes down the larger child's side.
  VbArray<float> keys = oneBased(std::vector<float>{1, 5, 4, 3, 2});
  VbArray<int32_t> tags = oneBased(oneToN(5));
  int32_t i = 0;
  int32_t j = 0;
  // Key 1 sinks from slot 1: 5 moves up from slot 2, then 3 moves up from slot 4. It stops at i =
  // 4, where the first child would be j = 8, beyond the 5 elements. Its tag takes the same way.
  m035SiftDownSingleLong(keys, tags, 1, 5, i, j);
  EXPECT_EQ(items(keys), (std::vector<float>{5, 3, 4, 1, 2}));
  EXPECT_EQ(items(tags), (std::vector<int32_t>{2, 4, 3, 1, 5}));
  EXPECT_EQ(i, 4);
  EXPECT_EQ(j, 8);
}

}  // namespace
