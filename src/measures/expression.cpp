/*
 * Turns the text of a definition into a table of tokens and works out its value for one record at
 * a time. m023CheckDefinition cuts the normalised text into tokens, pairs the parentheses, lists
 * the groups innermost first and checks each span. m023EvaluateRecord then walks the same table,
 * storing each group's result in gTokenValues for the spans that contain it. The table is global,
 * so it holds one definition at a time, and a definition must have been accepted with status 0
 * before records are evaluated. Evaluation overwrites the group values, so records cannot be
 * evaluated side by side.
 */
#include "measures/expression.h"

#include <cmath>
#include <optional>

#include "cube/cube_record.h"
#include "cube/cube_state.h"
#include "platform/runtime/number_parsing.h"
#include "platform/runtime/number_text.h"

int16_t gTokenCount = 0;
VbArray<std::string> gTokenTexts;
VbArray<int16_t> gTokenKinds;
VbArray<int16_t> gTokenCodes;
VbArray<int16_t> gTokenEnds;
VbArray<int16_t> gTokenStarts;
VbArray<int16_t> gTokenLengths;
VbArray<int16_t> gTokenDepths;
VbArray<float> gTokenNumbers;
int16_t gMaxParenDepth = 0;
int16_t gGroupCount = 0;
int16_t gGroupTokens[kMaxParenthesisPairs] = {};
VbArray<double> gTokenValues;
int16_t gTreatMissingAsZero = 0;
ExpressionSelection gExpressionSelection;

namespace {

constexpr const char* kExprInvalidToken = " Invalid Token";
constexpr const char* kExprNoSuchMeasure = " No such Measure";
constexpr const char* kExprInvalidExpression = " Invalid Expression";

bool exprIsDigit(char c) { return c >= '0' && c <= '9'; }
bool exprIsBreak(char c) { return c == '\r' || c == '\n'; }

// A value narrowed to single that stays clear of the two codes and of infinity.
bool exprFitsSingle(double v) {
  // The second test catches what only the narrowing breaks: 1E39 is finite as a double but exceeds
  // the range of a single. NaN already fails the first.
  return std::isfinite(v) && std::fabs(float(v)) < 3.4e38f;
}

char exprUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string exprUpperText(const std::string& s) {
  std::string u = s;
  for (char& c : u) c = exprUpper(c);
  return u;
}

void exprSelectToken(int16_t first, int16_t last) {
  const int32_t start = gTokenStarts(first);
  const int32_t end = gTokenStarts(last) + gTokenLengths(last) - 1;
  // Token positions count from 1 and the selection from 0. Tokens starting at 3 and at 7, the last
  // 2 characters long, give start 2 and length 6.
  gExpressionSelection = {start - 1, end - start + 1};
}

void exprAppendToken(int16_t kind, int16_t code, const std::string& text, int32_t start, int32_t length) {
  const int16_t t = ++gTokenCount;
  gTokenTexts(t) = text;
  gTokenKinds(t) = kind;
  gTokenCodes(t) = code;
  gTokenEnds(t) = 0;
  // Positions and lengths fit 16 bits because m023TokenizeExpression refuses longer texts first.
  // Each token uses at least one character, so arrays of the text's length suffice.
  gTokenStarts(t) = int16_t(start);
  gTokenLengths(t) = int16_t(length);
  gTokenDepths(t) = 0;
  // Classification accepted only numbers that convert to a single of the value range.
  gTokenNumbers(t) = kind == kTokenNumber ? float(parseNumber(text).value_or(0)) : 0.0f;
}

// Classifies and appends the operand collected so far; false after a refusal.
bool exprFlushOperand(std::string& operand, int32_t start, int32_t end, int16_t& status,
                      std::string& message) {
  // Nothing is collected between two neighbouring operators, as in ")+", or before a leading one.
  // Whether that is allowed is left to the syntax check.
  if (operand.empty()) return true;
  int16_t kind = 0, code = 0;
  m023ClassifyOperand(operand, kind, code);
  if (kind == -1) {
    status = 1;
    message = code == -2 ? kExprNoSuchMeasure : kExprInvalidToken;
    gExpressionSelection = {start - 1, end - start + 1};
    return false;
  }
  exprAppendToken(kind, code, operand, start, end - start + 1);
  operand.clear();
  return true;
}

int16_t exprOperatorCode(char c) {
  switch (c) {
    case '+': return kOpPlus;
    case '-': return kOpMinus;
    case 'X': return kOpTimes;
    case '/': return kOpDivide;
    case '^': return kOpPower;
    case '(': return kOpLeft;
    case ')': return kOpRight;
    default: return 0;
  }
}

}  // namespace

std::string m023NormaliseDefinition(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    // The tokenizer knows multiplication only as the capital letter. This also turns "exp" into
    // "eXp", which still matches because function names are compared in upper case.
    out.push_back(c == 'x' ? 'X' : c);
  }
  return out;
}

void m023ParseMeasureReference(const std::string& text, int16_t& kind, int16_t& code) {
  kind = 0;
  code = 0;
  if (text.size() < 2 || (text[0] != 'M' && text[0] != 'm')) return;
  const std::string rest = text.substr(1);
  bool digits = rest.size() <= 3;
  for (char c : rest) digits = digits && exprIsDigit(c);
  kind = 1;
  // At most three digits reach the conversion, so it cannot overflow. M12 gives 12 and M007 gives
  // 7, while M1234 and MAX give -1, as M0 does below; -1 lets the caller go on to the other forms.
  code = digits ? int16_t(std::stoi(rest)) : int16_t(-1);
  if (code == 0) code = -1;
}

void m023ParseDecimalNumber(const std::string& text, int16_t& kind, int16_t& code) {
  int points = 0;
  for (char c : text) {
    if (c == '.') ++points;
    else if (!exprIsDigit(c)) points = 2;
  }
  if (text.empty() || points > 1) {
    kind = -1;
    code = 0;
    return;
  }
  kind = kTokenNumber;
  code = points == 0 ? 1 : 2;
}

void m023ParseExponentNumber(const std::string& text, int16_t& kind, int16_t& code) {
  kind = -1;
  code = 0;
  const std::string u = exprUpperText(text);
  const size_t e = u.find('E');
  if (e == std::string::npos || e == 0) return;
  int points = 0;
  for (size_t i = 0; i < e; ++i) {
    if (u[i] == '.') ++points;
    else if (!exprIsDigit(u[i])) return;
  }
  if (points > 1) return;
  size_t p = e + 1;
  if (p < u.size() && (u[p] == '+' || u[p] == '-')) ++p;
  const size_t n = u.size() - p;
  if (n < 1 || n > 2) return;
  for (size_t i = p; i < u.size(); ++i)
    if (!exprIsDigit(u[i])) return;
  // The limit holds for both signs: 1E35 and 1E-35 pass, 1E36 and 1E-36 do not. With at most two
  // digits left, the conversion cannot overflow.
  if (std::stoi(u.substr(p)) > 35) return;
  kind = kTokenNumber;
  code = 3;
}

void m023ClassifyOperand(const std::string& text, int16_t& kind, int16_t& code) {
  m023ParseMeasureReference(text, kind, code);
  if (kind == 1 && code > 0) {
    if (code > measureCount()) {
      kind = -1;
      code = -2;
    }
    return;
  }
  // The position in this list plus one is the function's code, so the order must match kFnLog to
  // kFnExp.
  static constexpr const char* kExprFunctionNames[] = {"LOG", "SQR", "ABS", "NLOG", "EXP"};
  const std::string u = exprUpperText(text);
  for (int16_t f = 0; f < 5; ++f) {
    if (u == kExprFunctionNames[f]) {
      kind = kTokenFunction;
      code = int16_t(f + 1);
      return;
    }
  }
  m023ParseDecimalNumber(text, kind, code);
  if (kind != kTokenNumber) m023ParseExponentNumber(text, kind, code);
  // A number of the right form may still be no value: a lone "." converts to none, and 400
  // digits, or 10000E35, to more than a single holds. Refused here like 1E36, it cannot make
  // every record of the measure invalid for a reason the user is never told.
  if (kind == kTokenNumber) {
    const std::optional<double> value = parseNumber(text);
    if (value && exprFitsSingle(*value)) return;
  }
  kind = -1;
  code = 0;
}

void m023TokenizeExpression(const std::string& text, int16_t& status, std::string& message) {
  status = 0;
  message.clear();
  gExpressionSelection = {};
  gTokenCount = 0;
  gGroupCount = 0;
  gMaxParenDepth = 0;
  const int32_t length = int32_t(text.size());
  if (length > kMaxDefinitionLength) {
    status = 1;
    message = " The Definition is longer than 32,767 characters";
    return;
  }
  const int32_t l = length < 1 ? 1 : length;
  gTokenTexts.ReDim(1, l);
  gTokenKinds.ReDim(1, l);
  gTokenCodes.ReDim(1, l);
  gTokenEnds.ReDim(1, l);
  gTokenStarts.ReDim(1, l);
  gTokenLengths.ReDim(1, l);
  gTokenDepths.ReDim(1, l);
  gTokenNumbers.ReDim(1, l);
  gTokenValues.ReDim(1, l);

  std::string operand;
  int32_t start = 0, end = 0;
  char previous = 0;
  for (int32_t pos = 1; pos <= length; ++pos) {
    const char c = text[size_t(pos - 1)];
    // A line break does not end an operand: "12", a break and "3" make the number 123. Positions
    // still count the break, so selections fit the text on screen.
    if (exprIsBreak(c)) continue;
    if (operand.empty()) start = pos;
    int16_t op = exprOperatorCode(c);
    // After an E, the characters +, - and X belong to the operand. This keeps 1E-5 one number and
    // EXP one name; without it, EXP would be cut into E, a multiplication and P. The other
    // operators have higher codes and still cut there.
    if (op != 0 && op <= kOpTimes && (previous == 'e' || previous == 'E')) op = 0;
    previous = c;
    if (op == 0) {
      operand.push_back(c);
      end = pos;
      continue;
    }
    // The operand before an operator is filed first, which keeps the table in text order.
    if (!exprFlushOperand(operand, start, end, status, message)) return;
    exprAppendToken(kTokenOperator, op, std::string(1, c), pos, 1);
  }
  exprFlushOperand(operand, start, end, status, message);
}

void m023CheckParentheses(int16_t& status, std::string& message) {
  status = 0;
  int32_t lefts = 0, rights = 0, depth = 0;
  int16_t firstLeft = 0, latest = 0;
  for (int16_t t = 1; t <= gTokenCount; ++t) {
    if (gTokenKinds(t) != kTokenOperator) continue;
    if (gTokenCodes(t) == kOpLeft) {
      ++lefts;
      ++depth;
      if (depth > gMaxParenDepth) gMaxParenDepth = int16_t(depth);
      if (firstLeft == 0) firstLeft = t;
      latest = t;
      gTokenDepths(t) = int16_t(depth);
    } else if (gTokenCodes(t) == kOpRight) {
      if (latest == 0) {
        status = 1;
        message = " The First parenthesis cannot be a Right parenthesis";
        return;
      }
      latest = t;
      ++rights;
      // A right parenthesis gets its depth before the count goes down, so it equals that of its
      // left one: "((1))" gives 1, 2, 2, 1. m023FindParenthesisGroups pairs them by this number.
      gTokenDepths(t) = int16_t(depth);
      if (depth == 0) {
        status = 1;
        message = " No matching Left parenthesis";
        exprSelectToken(t, t);
        return;
      }
      --depth;
    }
  }
  // Surplus right parentheses have already returned above, so a difference here means too many
  // left ones.
  if (lefts != rights) {
    status = 1;
    message = " There are more Left parentheses than Right parentheses";
    exprSelectToken(firstLeft, latest);
    return;
  }
  // The group table has room for 50 pairs; a longer definition is refused, not cut short.
  if (lefts > kMaxParenthesisPairs) {
    status = 1;
    message = " There are more than 50 pairs of parentheses";
  }
}

void m023FindParenthesisGroups() {
  gGroupCount = 0;
  // Deepest level first, so that a group's inner groups have values before it is evaluated. In
  // "(1+(2X3))" the left parentheses are tokens 1 and 4, and the list becomes 4, 1.
  for (int16_t d = gMaxParenDepth; d >= 1; --d) {
    for (int16_t t = 1; t <= gTokenCount; ++t) {
      if (gTokenDepths(t) != d) continue;
      // The next token of equal depth is the partner, since a second group of that depth cannot
      // open before this one closes. The search has no bound of its own and relies on
      // m023CheckParentheses having accepted the table.
      int16_t partner = int16_t(t + 1);
      while (gTokenDepths(partner) != d) ++partner;
      gTokenKinds(t) = kTokenGroup;
      gTokenCodes(t) = t;
      gTokenEnds(t) = partner;
      gGroupTokens[gGroupCount++] = t;
      t = partner;
    }
  }
}

void m023CheckExpressionSyntax(int16_t first, int16_t last, int16_t& status, std::string& message) {
  status = 0;
  auto isOperator = [](int16_t t) {
    return gTokenKinds(t) == kTokenOperator && gTokenCodes(t) >= kOpPlus && gTokenCodes(t) <= kOpPower;
  };
  for (int16_t t = first; t <= last; ++t) {
    bool ok = true;
    switch (gTokenKinds(t)) {
      case kTokenMeasure:
      case kTokenNumber: ok = t == last || isOperator(int16_t(t + 1)); break;
      case kTokenFunction: ok = t != last && gTokenKinds(t + 1) == kTokenGroup; break;
      // Jumps to the right parenthesis. The inside is not judged here, because m023ParseExpression
      // checks each group as a span of its own.
      case kTokenGroup: t = gTokenEnds(t); break;
      default: {
        if (!isOperator(t) || t == last) {
          ok = false;
          break;
        }
        // Only a sign may open a span, so "-M1" passes and "/M1" does not. Because two operators
        // may not meet, a negative factor needs parentheses: "2X(-3)", not "2X-3".
        if (t == first && gTokenCodes(t) != kOpPlus && gTokenCodes(t) != kOpMinus) ok = false;
        const int16_t next = gTokenKinds(t + 1);
        if (next == kTokenOperator) ok = false;
      }
    }
    if (!ok) {
      status = 1;
      message = kExprInvalidExpression;
      exprSelectToken(first, last);
      return;
    }
  }
}

void m023ParseExpression(int16_t& status, std::string& message) {
  m023CheckParentheses(status, message);
  if (status != 0) return;
  m023FindParenthesisGroups();
  for (int16_t g = 0; g < gGroupCount; ++g) {
    const int16_t t = gGroupTokens[g];
    const int16_t first = int16_t(t + 1), last = int16_t(gTokenEnds(t) - 1);
    if (first > last) continue;  // () is accepted and worth 0
    m023CheckExpressionSyntax(first, last, status, message);
    if (status != 0) return;
  }
  // The whole definition comes last, with its groups now acting as single operands. An empty
  // definition skips the check and evaluates to 0.
  if (gTokenCount > 0) m023CheckExpressionSyntax(1, gTokenCount, status, message);
}

void m023CheckDefinition(const std::string& normalised, int16_t& status, std::string& message) {
  m023TokenizeExpression(normalised, status, message);
  if (status != 0) return;
  m023ParseExpression(status, message);
}

std::string invalidReasonText(const InvalidReason& reason) {
  switch (reason.kind) {
    case InvalidReasonKind::MeasureMissing: return "M" + std::to_string(reason.measure) + " is Missing";
    case InvalidReasonKind::MeasureInvalid: return "M" + std::to_string(reason.measure) + " is Invalid";
    case InvalidReasonKind::LogBase10: return "Log Base 10 of Non-Positive Number";
    case InvalidReasonKind::SquareRoot: return "Square Root of Negative Number";
    case InvalidReasonKind::NaturalLog: return "Natural Log of Non-Positive Number";
    case InvalidReasonKind::DivisionByZero: return "Division by Zero";
    case InvalidReasonKind::InvalidExponent: return "Invalid Exponent = " + singleToText(reason.exponent);
    case InvalidReasonKind::Unknown: break;
  }
  return "Unknown Reason";
}

namespace {

// A fault's reason follows the operator in force when it happened.
InvalidReason exprFaultReason(int16_t operatorInForce, float operand) {
  // Only division and power have a reason of their own; a fault under another operator, or under
  // none, stays Unknown.
  InvalidReason r;
  if (operatorInForce == kOpDivide) r.kind = InvalidReasonKind::DivisionByZero;
  else if (operatorInForce == kOpPower) {
    r.kind = InvalidReasonKind::InvalidExponent;
    r.exponent = operand;
  }
  return r;
}

// The single-precision value of the operand at `t`; moves `t` to the token after it. False
// with `reason` when the record is invalid.
bool exprOperand(int32_t record, int16_t& t, int16_t operatorInForce, float& value, InvalidReason& reason) {
  switch (gTokenKinds(t)) {
    case kTokenMeasure: {
      const int16_t m = gTokenCodes(t);
      ++t;
      const float v = gCube.MeasureValues(record, m);
      // The invalid code is tested apart from the missing one because gTreatMissingAsZero replaces
      // missing values only.
      if (v == kInvalidValue) {
        reason = {InvalidReasonKind::MeasureInvalid, m, 0};
        return false;
      }
      if (v == kMissingValue) {
        if (gTreatMissingAsZero != 1) {
          reason = {InvalidReasonKind::MeasureMissing, m, 0};
          return false;
        }
        value = 0;
        return true;
      }
      value = v;
      return true;
    }
    case kTokenNumber:
      value = gTokenNumbers(t);
      ++t;
      return true;
    case kTokenGroup: {
      // The value was stored earlier for this same record, which is why the order of gGroupTokens
      // matters. The index moves past the right parenthesis.
      const double v = gTokenValues(t);
      t = int16_t(gTokenEnds(t) + 1);
      value = float(v);
      if (!exprFitsSingle(v)) {
        reason = exprFaultReason(operatorInForce, value);
        return false;
      }
      return true;
    }
    case kTokenFunction: {
      const int16_t f = gTokenCodes(t);
      const int16_t group = int16_t(t + 1);
      // A function takes its group's full double value; only its result is narrowed and tested. An
      // argument too large for a single can therefore still have a valid logarithm.
      const double x = gTokenValues(group);
      t = int16_t(gTokenEnds(group) + 1);
      double y = 0;
      switch (f) {
        case kFnLog:
          if (x <= 0) {
            reason = {InvalidReasonKind::LogBase10, 0, 0};
            return false;
          }
          y = std::log(x) / std::log(10.0);
          break;
        case kFnSqr:
          if (x < 0) {
            reason = {InvalidReasonKind::SquareRoot, 0, 0};
            return false;
          }
          y = std::sqrt(x);
          break;
        case kFnAbs: y = std::fabs(x); break;
        case kFnNlog:
          if (x <= 0) {
            reason = {InvalidReasonKind::NaturalLog, 0, 0};
            return false;
          }
          y = std::log(x);
          break;
        default: y = std::exp(x); break;
      }
      value = float(y);
      if (!exprFitsSingle(y)) {
        reason = exprFaultReason(operatorInForce, value);
        return false;
      }
      return true;
    }
    default: break;
  }
  reason = exprFaultReason(operatorInForce, 0);
  return false;
}

// Evaluates first..last; `lastOperator` is the operator in force at the end.
bool exprSpan(int32_t record, int16_t first, int16_t last, double& result, InvalidReason& reason,
              int16_t& lastOperator, float& lastOperand) {
  lastOperator = 0;
  lastOperand = 0;
  result = 0;
  if (first > last) return true;
  int16_t t = first;
  double r = 0;
  float v = 0;
  // A span that opens with a sign skips this step and starts from 0, so "-5" is worked out as 0 -
  // 5.
  if (gTokenKinds(t) != kTokenOperator) {
    if (!exprOperand(record, t, 0, v, reason)) return false;
    r = v;
  }
  // Strictly left to right: "2+3X4" gives 20, and "2+(3X4)" gives 14.
  while (t <= last) {
    const int16_t op = gTokenCodes(t);
    lastOperator = op;
    ++t;
    if (!exprOperand(record, t, op, v, reason)) return false;
    lastOperand = v;
    switch (op) {
      case kOpPlus: r += v; break;
      case kOpMinus: r -= v; break;
      case kOpTimes: r *= v; break;
      case kOpDivide: r /= v; break;
      default: r = std::pow(r, double(v)); break;
    }
    // Tested after each step, while the operator and operand at fault are still known. 1/0 becomes
    // infinite and reports Division by Zero; -8 to the power 0.5 is not a number and reports
    // exponent 0.5.
    if (!std::isfinite(r)) {
      reason = exprFaultReason(op, v);
      return false;
    }
  }
  result = r;
  return true;
}

}  // namespace

void m023EvaluateExpression(int32_t record, int16_t first, int16_t last, double& result,
                            int16_t& status, InvalidReason& reason) {
  // These two are dropped, as no single-precision test follows here. Groups inside the span must
  // already have their values for this record.
  int16_t lastOperator = 0;
  float lastOperand = 0;
  status = exprSpan(record, first, last, result, reason, lastOperator, lastOperand) ? 0 : 1;
}

bool m023EvaluateRecord(int32_t record, float& value, InvalidReason& reason) {
  int16_t lastOperator = 0;
  float lastOperand = 0;
  double r = 0;
  // Each group is evaluated without its parentheses, and an invalid one ends the record at once
  // with its own reason.
  for (int16_t g = 0; g < gGroupCount; ++g) {
    const int16_t t = gGroupTokens[g];
    if (!exprSpan(record, int16_t(t + 1), int16_t(gTokenEnds(t) - 1), r, reason, lastOperator, lastOperand)) return false;
    gTokenValues(t) = r;
  }
  if (!exprSpan(record, 1, gTokenCount, r, reason, lastOperator, lastOperand)) return false;
  value = float(r);
  // Steps run in double, so a value may pass the single range and return: 1E30X1E30/1E30 is valid.
  // Only the end result is tested here, with the last operator of the outer span: 10^39 reports
  // exponent 39, while 1E30X1E30 reports an unknown reason.
  if (!exprFitsSingle(r)) {
    reason = exprFaultReason(lastOperator, lastOperand);
    return false;
  }
  return true;
}
