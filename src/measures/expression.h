#pragma once
// The language of defined functions: a definition over the measures of the open cube is
// normalised, cut into a token table, checked, and then evaluated record by record by walking
// that table. There is no operator precedence: parenthesis groups are evaluated innermost first,
// and inside a group strictly from left to right.
//
// The user's text is only ever read by this tokenizer; nothing of it is run as code.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_array.h"

// Token kinds and the codes of kind 3.
enum : int16_t {
  kTokenMeasure = 1,
  kTokenFunction = 2,
  kTokenOperator = 3,
  kTokenNumber = 4,
  kTokenGroup = 5,
};
enum : int16_t { kOpPlus = 1, kOpMinus = 2, kOpTimes = 3, kOpDivide = 4, kOpPower = 5, kOpLeft = 6, kOpRight = 7 };
enum : int16_t { kFnLog = 1, kFnSqr = 2, kFnAbs = 3, kFnNlog = 4, kFnExp = 5 };

constexpr int kMaxDefinitionLength = 32767;  // positions are 16-bit
constexpr int kMaxParenthesisPairs = 50;

// The token table of the last verification; arrays 1..L (L = length of the normalised text).
extern int16_t gTokenCount;
extern VbArray<std::string> gTokenTexts;
extern VbArray<int16_t> gTokenKinds;
extern VbArray<int16_t> gTokenCodes;
extern VbArray<int16_t> gTokenEnds;     // a group: the index of its right parenthesis
extern VbArray<int16_t> gTokenStarts;   // 1-based character position in the normalised text
extern VbArray<int16_t> gTokenLengths;  // characters spanned, line breaks inside included
extern VbArray<int16_t> gTokenDepths;   // a parenthesis: its nesting depth; others 0
extern VbArray<float> gTokenNumbers;    // a number: its value, narrowed to single
extern int16_t gMaxParenDepth;
extern int16_t gGroupCount;
extern int16_t gGroupTokens[kMaxParenthesisPairs];  // left parentheses, in evaluation order
extern VbArray<double> gTokenValues;                // each group's value for the current record

// 1 = a missing measure value counts as 0; 0 = it makes the record invalid.
extern int16_t gTreatMissingAsZero;

// Where a refusal points in the definition box: selection start (0-based position) and length;
// start -1 leaves the selection as it is.
struct ExpressionSelection {
  int32_t start = -1;
  int32_t length = 0;
};
extern ExpressionSelection gExpressionSelection;

// Blanks removed, every "x" made "X"; line breaks stay.
std::string m023NormaliseDefinition(const std::string& text);

void m023TokenizeExpression(const std::string& text, int16_t& status, std::string& message);
void m023ClassifyOperand(const std::string& text, int16_t& kind, int16_t& code);
void m023ParseMeasureReference(const std::string& text, int16_t& kind, int16_t& code);
void m023ParseDecimalNumber(const std::string& text, int16_t& kind, int16_t& code);
void m023ParseExponentNumber(const std::string& text, int16_t& kind, int16_t& code);
void m023ParseExpression(int16_t& status, std::string& message);
void m023CheckParentheses(int16_t& status, std::string& message);
void m023FindParenthesisGroups();
void m023CheckExpressionSyntax(int16_t first, int16_t last, int16_t& status, std::string& message);

// Tokenizes and checks a normalised definition: status 0 accepted, 1 refused with `message`
// and gExpressionSelection set.
void m023CheckDefinition(const std::string& normalised, int16_t& status, std::string& message);

// Why one record's value is invalid: a small code, turned into text only when shown, so that a
// generation over millions of records stores no strings.
enum class InvalidReasonKind : uint8_t {
  MeasureMissing,   // "M" + n + " is Missing"
  MeasureInvalid,   // "M" + n + " is Invalid"
  LogBase10,        // "Log Base 10 of Non-Positive Number"
  SquareRoot,       // "Square Root of Negative Number"
  NaturalLog,       // "Natural Log of Non-Positive Number"
  DivisionByZero,   // "Division by Zero"
  InvalidExponent,  // "Invalid Exponent = " + the exponent
  Unknown,          // "Unknown Reason"
};
struct InvalidReason {
  InvalidReasonKind kind = InvalidReasonKind::Unknown;
  int16_t measure = 0;  // the measure of the two measure reasons
  float exponent = 0;   // the exponent of InvalidExponent
};
std::string invalidReasonText(const InvalidReason& reason);

// Evaluates tokens first..last for `record`: status 0 with `result`, or 1 with `reason`.
void m023EvaluateExpression(int32_t record, int16_t first, int16_t last, double& result,
                            int16_t& status, InvalidReason& reason);
// Every group, then the whole definition; the value narrowed to single. A value of magnitude
// 3.4E38 or more, or not finite, is invalid with the reason of the operator last in force.
bool m023EvaluateRecord(int32_t record, float& value, InvalidReason& reason);
