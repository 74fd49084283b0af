// How the programs read their numbers: every odd spelling reads as it did
// with the C library's "%d" and the stream's extraction, a number outside the
// signed 32-bit range is refused where it stands, and a number costs no
// memory however long it is written.
#include <gtest/gtest.h>

#include <string>

#include "run.hpp"

namespace {

// One run of a program with the three results that are compared: output, exit status and error
// text. The tables below fill it by position, so reordering the fields would break their rows, and
// out and err are both strings that the compiler would let change places unnoticed.
struct Expected {
  const char* program;
  // A string rather than a char pointer, because some rows join literals with computed text such
  // as MIN or a long run of zeros.
  std::string input;
  // Compared byte for byte, so the ending matters: semmer-layers prints "1" without a newline,
  // semmer-memo prints "1\n", and gorvant-heap leaves a space after its last total.
  std::string out;
  // The tables use two values: 0 goes with an empty err, and 1 goes with an empty out and a
  // message in err.
  int status;
  std::string err;
};

// Runs one row and checks its three results independently. The checks are EXPECT and not ASSERT,
// so a wrong output does not hide a wrong status or message, and the loop in the calling test goes
// on to its next row. Since a failure is reported at these lines and not at the row, the program
// and the input are added to the message.
void expect_run(const Expected& c) {
  const ::Run r = run_on(c.program, c.input);
  // Only the first 60 characters of the input are shown, which keeps a failure readable; substr
  // from position 0 is also valid for the empty inputs in the tables.
  EXPECT_EQ(r.out, c.out) << c.program << " on: " << c.input.substr(0, 60);
  EXPECT_EQ(r.status, c.status) << c.program << " on: " << c.input.substr(0, 60);
  EXPECT_EQ(r.err, c.err) << c.program << " on: " << c.input.substr(0, 60);
}

// Signs, lone signs, letters, leading zeros, every white-space byte, numbers
// cut by the end of the input: the bytes and the status the programs gave
// when they read with "%d" (stream extraction for kelvo-stream).
TEST(Numbers, OddSpellingsReadAsBefore) {
  // A number ends at the first character that cannot continue it, so "4 2(**)" needs no space,
  // "0x2" reads as 0 and leaves "x2", and "2.5" reads as 2 and leaves ".5". A lone sign is used up
  // although no number follows, while a letter stays in the input: that is why "4 -(())" still
  // counts its pattern and gives 1, but "4 x(())" gives 0. The literals with \xa0 are split in two
  // because a hex escape would swallow a following digit such as the 1 in "1 2".
  const Expected cases[] = {
      {"semmer-layers", "+4 +2 (**)", "1", 0, ""},
      {"semmer-layers", "-4 2 (**)", "0", 0, ""},
      {"semmer-layers", "4 -2 (**)", "1", 0, ""},
      {"semmer-layers", "0004 0002 (**)", "1", 0, ""},
      {"semmer-layers", "-0 1 ()", "0", 0, ""},
      {"semmer-layers", "4\t2\n(**)", "1", 0, ""},
      {"semmer-layers", "4\v2\f(**)", "1", 0, ""},
      {"semmer-layers", "\r4 \r2\r(**)\r", "1", 0, ""},
      {"semmer-layers", " \t\n\v\f\r4 \t\n\v\f\r2 \t\n\v\f\r(**)", "1", 0, ""},
      {"semmer-layers", "+ 4 2 (**)", "0", 0, ""},
      {"semmer-layers", "- 4 2 (**)", "0", 0, ""},
      {"semmer-layers", "4 + 2 (**)", "0", 0, ""},
      {"semmer-layers", "4 -(**)", "0", 0, ""},
      {"semmer-layers", "4 +(**)", "0", 0, ""},
      {"semmer-layers", "4 2(**)", "1", 0, ""},
      {"semmer-layers", "x 4 2 (**)", "0", 0, ""},
      {"semmer-layers", "4 x2 (**)", "0", 0, ""},
      {"semmer-layers", "4 0x2 (**)", "0", 0, ""},
      {"semmer-layers", "4 2", "0", 0, ""},
      {"semmer-layers", "4 +", "0", 0, ""},
      {"semmer-layers", "4 -", "0", 0, ""},
      {"semmer-layers", "4", "0", 0, ""},
      {"semmer-layers", "+", "0", 0, ""},
      {"semmer-layers", "", "0", 0, ""},
      {"semmer-layers", "4 2 ", "0", 0, ""},
      {"semmer-layers", "2 1 \xa0""()", "0", 0, ""},
      {"semmer-layers", "4\xa0""2 (**)", "0", 0, ""},
      {"semmer-layers", "++4 2 (**)", "0", 0, ""},
      {"semmer-layers", "4 -+2 (**)", "0", 0, ""},
      {"semmer-layers", "4 2.5 (**)", "0", 0, ""},
      {"semmer-layers", "4.0 2 (**)", "0", 0, ""},
      {"semmer-layers", "4 -(())", "1", 0, ""},
      {"semmer-layers", "4 +(())", "1", 0, ""},
      {"semmer-layers", "4 x(())", "0", 0, ""},
      {"semmer-layers", "4 1(())", "1", 0, ""},
      {"semmer-layers", "4 -1(())", "1", 0, ""},
      {"semmer-layers", "4 -2 (())", "2", 0, ""},
      {"semmer-layers", "4 -2\n(())", "2", 0, ""},
      {"semmer-layers", "4\n-\n(())", "1", 0, ""},
      {"semmer-layers", "4 -0002 (())", "2", 0, ""},
      {"semmer-layers", "-\t4 2 (())", "0", 0, ""},
      {"semmer-fenwick", "+4 +2 (**)", "1", 0, ""},
      {"semmer-fenwick", "-4 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 -2 (**)", "", 1, "semmer-fenwick: k = -2 is below the least k of -1\n"},
      {"semmer-fenwick", "0004 0002 (**)", "1", 0, ""},
      {"semmer-fenwick", "-0 1 ()", "0", 0, ""},
      {"semmer-fenwick", "4\t2\n(**)", "1", 0, ""},
      {"semmer-fenwick", "4\v2\f(**)", "1", 0, ""},
      {"semmer-fenwick", "\r4 \r2\r(**)\r", "1", 0, ""},
      {"semmer-fenwick", " \t\n\v\f\r4 \t\n\v\f\r2 \t\n\v\f\r(**)", "1", 0, ""},
      {"semmer-fenwick", "+ 4 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "- 4 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 + 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 -(**)", "0", 0, ""},
      {"semmer-fenwick", "4 +(**)", "0", 0, ""},
      {"semmer-fenwick", "4 2(**)", "1", 0, ""},
      {"semmer-fenwick", "x 4 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 x2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 0x2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 2", "0", 0, ""},
      {"semmer-fenwick", "4 +", "0", 0, ""},
      {"semmer-fenwick", "4 -", "0", 0, ""},
      {"semmer-fenwick", "4", "0", 0, ""},
      {"semmer-fenwick", "+", "0", 0, ""},
      {"semmer-fenwick", "", "0", 0, ""},
      {"semmer-fenwick", "4 2 ", "0", 0, ""},
      {"semmer-fenwick", "2 1 \xa0""()", "0", 0, ""},
      {"semmer-fenwick", "4\xa0""2 (**)", "0", 0, ""},
      {"semmer-fenwick", "++4 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 -+2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 2.5 (**)", "0", 0, ""},
      {"semmer-fenwick", "4.0 2 (**)", "0", 0, ""},
      {"semmer-fenwick", "4 -(())", "1", 0, ""},
      {"semmer-fenwick", "4 +(())", "1", 0, ""},
      {"semmer-fenwick", "4 x(())", "0", 0, ""},
      {"semmer-fenwick", "4 1(())", "1", 0, ""},
      {"semmer-fenwick", "4 -1(())", "1", 0, ""},
      {"semmer-fenwick", "4 -2 (())", "", 1, "semmer-fenwick: k = -2 is below the least k of -1\n"},
      {"semmer-fenwick", "4 -2\n(())", "", 1, "semmer-fenwick: k = -2 is below the least k of -1\n"},
      {"semmer-fenwick", "4\n-\n(())", "1", 0, ""},
      {"semmer-fenwick", "4 -0002 (())", "", 1, "semmer-fenwick: k = -2 is below the least k of -1\n"},
      {"semmer-fenwick", "-\t4 2 (())", "0", 0, ""},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 8", "2 3 3 ", 0, ""},
      {"gorvant-heap", "+2 +3 +2 +1 +5 +2 +6 +7 +9 +3 +4 +4 +8", "2 3 3 ", 0, ""},
      {"gorvant-heap", "002 0003 02 01 05 2 6 7 9 3 4 4 0008", "2 3 3 ", 0, ""},
      {"gorvant-heap", "2\t3\n2\v1\f5\r2 6\n\n7 9\r\n3 4 4 8", "2 3 3 ", 0, ""},
      {"gorvant-heap", "1 2 1 -5 -3 -4 -1 -0 +0", "1 1 ", 0, ""},
      {"gorvant-heap", "2 + 2 1 5 2 6", "", 1, "gorvant-heap: input stops being numbers before the counts n, m1 and m2 are read\n"},
      {"gorvant-heap", "2 3 2 1 5 2 - 7 9 3 4 4 8", "", 1, "gorvant-heap: input stops being numbers inside pair 2 of the first class\n"},
      {"gorvant-heap", "2 3 2 1 5 -x 6", "", 1, "gorvant-heap: input stops being numbers before pair 2 of the first class\n"},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4", "", 1, "gorvant-heap: input ends inside pair 2 of the second class\n"},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 -", "", 1, "gorvant-heap: input ends inside pair 2 of the second class\n"},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 +x", "", 1, "gorvant-heap: input stops being numbers inside pair 2 of the second class\n"},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 8x", "2 3 3 ", 0, ""},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 8 -", "2 3 3 ", 0, ""},
      {"gorvant-heap", "x", "", 1, "gorvant-heap: input stops being numbers before the counts n, m1 and m2 are read\n"},
      {"gorvant-heap", "", "", 1, "gorvant-heap: input ends before the counts n, m1 and m2 are read\n"},
      {"gorvant-heap", "2", "", 1, "gorvant-heap: input ends before the counts n, m1 and m2 are read\n"},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 0x4 8", "", 1, "gorvant-heap: input stops being numbers inside pair 2 of the second class\n"},
      {"gorvant-heap", "1 1 0 1 2.5", "0 1 ", 0, ""},
      {"gorvant-heap", "1 1 0 1.5 2", "", 1, "gorvant-heap: input stops being numbers inside pair 1 of the first class\n"},
      {"gorvant-heap", "-1 1 1 1 5 3 4", "", 0, ""},
      {"gorvant-heap", "1 1 0 \xa0""1 2", "", 1, "gorvant-heap: input stops being numbers before pair 1 of the first class\n"},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4 8", "3", 0, ""},
      {"gorvant-chain", "+2 +3 +2 +1 +5 +2 +6 +7 +9 +3 +4 +4 +8", "3", 0, ""},
      {"gorvant-chain", "002 0003 02 01 05 2 6 7 9 3 4 4 0008", "3", 0, ""},
      {"gorvant-chain", "2\t3\n2\v1\f5\r2 6\n\n7 9\r\n3 4 4 8", "3", 0, ""},
      {"gorvant-chain", "1 2 1 -5 -3 -4 -1 -0 +0", "0", 0, ""},
      {"gorvant-chain", "2 + 2 1 5 2 6", "", 1, "gorvant-chain: input stops being numbers before the counts n, m1 and m2 are read\n"},
      {"gorvant-chain", "2 3 2 1 5 2 - 7 9 3 4 4 8", "", 1, "gorvant-chain: input stops being numbers inside pair 2 of the first class\n"},
      {"gorvant-chain", "2 3 2 1 5 -x 6", "", 1, "gorvant-chain: input stops being numbers before pair 2 of the first class\n"},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4", "", 1, "gorvant-chain: input ends inside pair 2 of the second class\n"},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4 -", "", 1, "gorvant-chain: input ends inside pair 2 of the second class\n"},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4 +x", "", 1, "gorvant-chain: input stops being numbers inside pair 2 of the second class\n"},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4 8x", "3", 0, ""},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4 8 -", "3", 0, ""},
      {"gorvant-chain", "x", "", 1, "gorvant-chain: input stops being numbers before the counts n, m1 and m2 are read\n"},
      {"gorvant-chain", "", "", 1, "gorvant-chain: input ends before the counts n, m1 and m2 are read\n"},
      {"gorvant-chain", "2", "", 1, "gorvant-chain: input ends before the counts n, m1 and m2 are read\n"},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 0x4 8", "", 1, "gorvant-chain: input stops being numbers inside pair 2 of the second class\n"},
      {"gorvant-chain", "1 1 0 1 2.5", "1", 0, ""},
      {"gorvant-chain", "1 1 0 1.5 2", "", 1, "gorvant-chain: input stops being numbers inside pair 1 of the first class\n"},
      {"gorvant-chain", "-1 1 1 1 5 3 4", "0", 0, ""},
      {"gorvant-chain", "1 1 0 \xa0""1 2", "", 1, "gorvant-chain: input stops being numbers before pair 1 of the first class\n"},
      {"kelvo-search", "3 2 1 2 1 2 1 1 2 3 1 2 3 3 1 2", "LLRL\n-1\nLLLLRL\n", 0, ""},
      {"kelvo-search", "+3 +2 +1 +2 +1 +2 +1 +1 +2 +3 +1 +2 +3 +3 +1 +2", "LLRL\n-1\nLLLLRL\n", 0, ""},
      {"kelvo-search", "03 002 01 2 1 2 1 01 2 3 1 2 3 3 1 2", "LLRL\n-1\nLLLLRL\n", 0, ""},
      {"kelvo-search", "3\t2\n1\v2\f1\r2 1 1\n2 3 1 2 3 3 1 2", "LLRL\n-1\nLLLLRL\n", 0, ""},
      {"kelvo-search", "1 2 -1 -0 +0 -1", "LLLL\n", 0, ""},
      {"kelvo-search", "2 1 5 5 -", "LL\nLL\n", 0, ""},
      {"kelvo-search", "2 1 5 5 1 6 -x", "LL\n-1\n", 0, ""},
      {"kelvo-search", "2 1 5 5 1 +", "LL\nLL\n", 0, ""},
      {"kelvo-search", "+", "", 0, ""},
      {"kelvo-search", "-", "", 0, ""},
      {"kelvo-search", "x", "", 0, ""},
      {"kelvo-search", "", "", 0, ""},
      {"kelvo-search", "2 1 5 5 1 6", "LL\n-1\n", 0, ""},
      {"kelvo-search", "2 1 5 5 1 6 6x", "LL\nLL\n", 0, ""},
      {"kelvo-search", "2 1 5 5 1 0x6 0", "LL\n-1\n", 0, ""},
      {"kelvo-search", "1 1 1.5 1", "-1\n", 0, ""},
      {"kelvo-search", "2 1 5 5 1 \xa0""6 6", "LL\nLL\n", 0, ""},
      {"kelvo-search", "1 1 1 1 - 2", "LL\n", 0, ""},
      {"kelvo-stream", "3 2 1 2 1 2 1 1 2 3 1 2 3 3 1 2", "LLRL\nLLLLRL\n", 0, ""},
      {"kelvo-stream", "+3 +2 +1 +2 +1 +2 +1 +1 +2 +3 +1 +2 +3 +3 +1 +2", "LLRL\nLLLLRL\n", 0, ""},
      {"kelvo-stream", "03 002 01 2 1 2 1 01 2 3 1 2 3 3 1 2", "LLRL\nLLLLRL\n", 0, ""},
      {"kelvo-stream", "3\t2\n1\v2\f1\r2 1 1\n2 3 1 2 3 3 1 2", "LLRL\nLLLLRL\n", 0, ""},
      {"kelvo-stream", "1 2 -1 -0 +0 -1", "LLLL\n", 0, ""},
      {"kelvo-stream", "2 1 5 5 -", "", 1, "kelvo-stream: input ends before n of case 2\n"},
      {"kelvo-stream", "2 1 5 5 1 6 -x", "", 1, "kelvo-stream: input stops being numbers before value 2 of case 2\n"},
      {"kelvo-stream", "2 1 5 5 1 +", "", 1, "kelvo-stream: input ends before value 1 of case 2\n"},
      {"kelvo-stream", "+", "", 0, ""},
      {"kelvo-stream", "-", "", 0, ""},
      {"kelvo-stream", "x", "", 0, ""},
      {"kelvo-stream", "", "", 0, ""},
      {"kelvo-stream", "2 1 5 5 1 6", "", 1, "kelvo-stream: input ends before value 2 of case 2\n"},
      {"kelvo-stream", "2 1 5 5 1 6 6x", "LL\nLL\n", 0, ""},
      {"kelvo-stream", "2 1 5 5 1 0x6 0", "", 1, "kelvo-stream: input stops being numbers before value 2 of case 2\n"},
      {"kelvo-stream", "1 1 1.5 1", "", 1, "kelvo-stream: input stops being numbers before value 2 of case 1\n"},
      {"kelvo-stream", "2 1 5 5 1 \xa0""6 6", "", 1, "kelvo-stream: input stops being numbers before value 1 of case 2\n"},
      {"kelvo-stream", "1 1 1 1 - 2", "LL\n", 0, ""},
  };
  // Several inputs appear under more than one program because the outcomes differ. On "2 1 5 5 1
  // 6" the second case lacks a value: kelvo-search goes on with the 5 it still holds from the
  // first case, compares 6 with 5 and prints -1, whereas kelvo-stream refuses the input and prints
  // nothing, not even the first answer. Likewise a k of -2 gives a count in semmer-layers but is
  // refused by semmer-fenwick, whose least k is -1.
  for (const auto& c : cases) expect_run(c);
}

// The ends of the signed 32-bit range as text, ready to be joined into inputs. They are
// std::string objects because two plain literals cannot be added with +.
const std::string MAX = "2147483647", MIN = "-2147483648";
// The tail of a refusal message, following the name of the number and the number as written. It
// includes the closing newline, so a row that uses it must not add another.
const std::string ABOVE = " is above the largest number of 2147483647\n";
const std::string BELOW = " is below the least number of -2147483648\n";

// A number outside the signed 32-bit range, first, in the middle or last of
// what a program reads, is refused where it stands.
TEST(Numbers, OutOfRangeNumbersAreRefused) {
  // A 1 followed by 99 zeros, 100 digits in total. It is longer than a message will quote: the row
  // using it expects the first 40 characters and then "...".
  const std::string digits100 = "1" + std::string(99, '0');
  // Fifty leading zeros before a value one above the range, 60 characters in total. The zeros do
  // not change the value, but they do count towards the 40 characters quoted, so the expected
  // message shows nothing but zeros before the dots.
  const std::string zeros = std::string(50, '0') + "2147483648";
  // Many of these numbers would turn into harmless ones if only their low 32 bits were kept:
  // 4294967300 is 2^32 + 4 and would become 4, the right length for "(())", and 4294967297 would
  // become 1. Such a row would then give an ordinary answer instead of a refusal. The number is
  // quoted as it was written, with its plus sign if it has one. The x row shows that semmer-memo
  // gets past a leading letter and still names the number behind it as n.
  const Expected cases[] = {
      {"semmer-memo", "4294967300 1 (())", "", 1, "semmer-memo: n = 4294967300" + ABOVE},
      {"semmer-memo", "4 -2147483649 (())", "", 1, "semmer-memo: k = -2147483649" + BELOW},
      {"semmer-memo", "x-99999999999999999999999 0", "", 1, "semmer-memo: n = -99999999999999999999999" + BELOW},
      {"semmer-memo", "2 " + digits100 + " ()", "", 1,
       "semmer-memo: k = " + digits100.substr(0, 40) + "..." + ABOVE},
      {"semmer-layers", "4294967300 1 (())", "", 1, "semmer-layers: n = 4294967300" + ABOVE},
      {"semmer-layers", "4 +2147483648 (())", "", 1, "semmer-layers: k = +2147483648" + ABOVE},
      {"semmer-layers", "4 -2147483649 (())", "", 1, "semmer-layers: k = -2147483649" + BELOW},
      {"semmer-layers", zeros + " 1 ()", "", 1, "semmer-layers: n = " + zeros.substr(0, 40) + "..." + ABOVE},
      {"semmer-fenwick", "-4294967296 1 (())", "", 1, "semmer-fenwick: n = -4294967296" + BELOW},
      {"semmer-fenwick", "4 4294967297 (())", "", 1, "semmer-fenwick: k = 4294967297" + ABOVE},
      {"gorvant-heap", "4294967297 0 0", "", 1, "gorvant-heap: n = 4294967297" + ABOVE},
      {"gorvant-heap", "2 -4294967295 1", "", 1, "gorvant-heap: m1 = -4294967295" + BELOW},
      {"gorvant-heap", "2 1 4294967297 5 3", "", 1, "gorvant-heap: m2 = 4294967297" + ABOVE},
      {"gorvant-heap", "2 1 1 4294967297 5 3 4", "", 1,
       "gorvant-heap: the start of pair 1 of the first class = 4294967297" + ABOVE},
      {"gorvant-heap", "2 2 1 1 5 2 2147483648 3 4", "", 1,
       "gorvant-heap: the end of pair 2 of the first class = 2147483648" + ABOVE},
      {"gorvant-heap", "2 1 2 1 5 3 4 6 -2147483649", "", 1,
       "gorvant-heap: the end of pair 2 of the second class = -2147483649" + BELOW},
      {"gorvant-chain", "99999999999 0 0", "", 1, "gorvant-chain: n = 99999999999" + ABOVE},
      {"gorvant-chain", "2 0 -2147483649", "", 1, "gorvant-chain: m2 = -2147483649" + BELOW},
      {"gorvant-chain", "2 2 1 1 5 -2147483649 6 3 4", "", 1,
       "gorvant-chain: the start of pair 2 of the first class = -2147483649" + BELOW},
      {"gorvant-chain", "2 1 2 1 5 3 4 6 4294967296", "", 1,
       "gorvant-chain: the end of pair 2 of the second class = 4294967296" + ABOVE},
      {"kelvo-search", "4294967297", "", 1, "kelvo-search: number of cases = 4294967297" + ABOVE},
      {"kelvo-search", "2 1 5 5 4294967297 1 1", "", 1, "kelvo-search: n of case 2 = 4294967297" + ABOVE},
      {"kelvo-search", "2 2 1 -2147483649 1 2 1 5 5", "", 1, "kelvo-search: value 2 of case 1 = -2147483649" + BELOW},
      {"kelvo-search", "1 1 5 2147483648", "", 1, "kelvo-search: value 2 of case 1 = 2147483648" + ABOVE},
      {"kelvo-stream", "-2147483649", "", 1, "kelvo-stream: number of cases = -2147483649" + BELOW},
      {"kelvo-stream", "2 1 5 5 4294967297 1 1", "", 1, "kelvo-stream: n of case 2 = 4294967297" + ABOVE},
      {"kelvo-stream", "2 1 5 5 2 1 2 99999999999 1", "", 1, "kelvo-stream: value 3 of case 2 = 99999999999" + ABOVE},
      {"kelvo-stream", "1 1 5 +2147483648", "", 1, "kelvo-stream: value 2 of case 1 = +2147483648" + ABOVE},
  };
  // Messages count pairs, cases and values from 1. In "2 2 1 1 5 2 2147483648 3 4" the counts are
  // 2, 2 and 1, the first pair is 1 5, and so the large number is the end of pair 2 of the first
  // class. The empty out also matters in the rows with several cases: "2 1 5 5 4294967297 1 1" has
  // a first case answered by LL, yet nothing of it may be printed once the second is refused.
  for (const auto& c : cases) expect_run(c);
}

// The two ends of the range read as themselves, written plainly or with
// leading zeros and a sign.
TEST(Numbers, TheEndsOfTheRangeStillRead) {
  // These rows guard against a range check that is off by one, since the rows above refuse the
  // neighbours 2147483648 and -2147483649. A good read does not imply a large answer:
  // gorvant-chain gives 0 for a start of 2147483647 because no chain takes a start above
  // 100000000. In its other row the chain takes start 1, falls back to the end -2147483648, and
  // then finds -2147483647 above that end, which makes 2.
  const Expected cases[] = {
      {"semmer-memo", MIN + " 0 ()", "1\n", 0, ""},
      {"semmer-memo", "00000000000000000000000000000000000000000000000002 0 ()", "1\n", 0, ""},
      {"semmer-layers", "4 " + MIN + " (())", "2", 0, ""},  // k of -2 or less keeps two positions back
      {"semmer-layers", MIN + " 1 ()", "0", 0, ""},
      {"semmer-fenwick", MIN + " 1 ()", "0", 0, ""},
      {"semmer-fenwick", "+000000000000000000000000000000000000000000000004 -0000000001 (())", "1", 0, ""},
      {"gorvant-heap", "1 1 1 " + MIN + " " + MAX + " +0002147483647 -0002147483648", "1 1 ", 0, ""},
      {"gorvant-chain", "1 1 0 " + MAX + " " + MAX, "0", 0, ""},
      {"gorvant-chain", "1 2 0 1 " + MIN + " -2147483647 5", "2", 0, ""},  // the chain steps back
      {"kelvo-search", "1 1 " + MIN + " -0000002147483648", "LL\n", 0, ""},
      {"kelvo-search", "1 1 " + MAX + " " + MIN, "-1\n", 0, ""},
      {"kelvo-stream", "1 1 " + MAX + " +" + MAX, "LL\n", 0, ""},
      {"kelvo-stream", "1 1 " + MAX + " " + MIN, "", 0, ""},
  };
  for (const auto& c : cases) expect_run(c);
}

// A number written with a million leading zeros reads under the memory limit
// the plain input needs (and half a megabyte more): the digits are not kept.
TEST(Numbers, LeadingZerosCostNoMemory) {
  // GTEST_SKIP returns from the test body, so nothing below runs in such a build; the limit set
  // there covers address space, which the sanitizer's reservation would use up by itself.
  if (sanitized_build()) GTEST_SKIP() << "the sanitizer build reserves address space of its own";
  // A million bytes is nearly twice the 524288 bytes of headroom granted below, so a program that
  // stored the digits would not fit them into that headroom.
  const std::string zeros(1000000, '0');
  const struct {
    const char* program;
    // The value out belongs to the padded input, which need not mean the same as the plain one.
    // For gorvant-chain the 2 becomes -2, a start at which no chain begins, but the best split
    // still totals 3: two from the first class and one from the second. For kelvo-stream the third
    // value becomes 0, and 1 2 0 2 has no mirrored order, so nothing is printed.
    std::string plain, padded, out;
  } cases[] = {
      {"semmer-memo", "4 1 (?\?)", "4 " + zeros + "1 (?\?)", "2\n"},
      {"semmer-layers", "4 1 (?\?)", "4 " + zeros + "1 (?\?)", "2"},
      {"semmer-fenwick", "4 1 (?\?)", zeros + "4 1 (?\?)", "2"},
      {"gorvant-heap", "2 3 2 1 5 2 6 7 9 3 4 4 8", "2 3 2 1 5 2 6 7 9 3 4 4 " + zeros + "8", "2 3 3 "},
      {"gorvant-chain", "2 3 2 1 5 2 6 7 9 3 4 4 8", "2 3 2 1 5 -" + zeros + "2 6 7 9 3 4 4 8", "3"},
      {"kelvo-search", "1 2 1 2 1 2", "1 2 1 2 +" + zeros + "1 2", "LLRL\n"},
      {"kelvo-stream", "1 2 1 2 1 2", "1 2 1 2 -" + zeros + " 2", ""},
  };
  for (const auto& c : cases) {
    // Created anew for each row, so a limit found for one program is not carried over to the next.
    Options o;
    // The limit is measured per program, because their needs may differ, and then raised by 512 *
    // 1024 = 524288 bytes. That headroom has to stay well below the million padding digits: with a
    // larger one the test would still pass if the digits were kept.
    o.address_space = least_address_space(c.program, c.plain) + (512u << 10);
    const ::Run r = run_on(c.program, c.padded, o);
    // The error text is attached to the status check, so that a run stopped by the limit can be
    // told from one that refused its input.
    EXPECT_EQ(r.status, 0) << c.program << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.program;
  }
}

}  // namespace
