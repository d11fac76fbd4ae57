// Changing bytes at random seldom puts a telling number into a member without breaking the JSON
// around it, and no new branch rewards the steps on the way. So some mutations do just that.

#include <QByteArray>
#include <cstring>
#include <random>
#include <string_view>

namespace korvel {
namespace {

constexpr const char* kWholeNumbers[] = {"0", "-1", "2147483647", "-2147483648"};
constexpr const char* kOtherNumbers[] = {"0.5", "1e308", "-1e308", "9223372036854775807"};
constexpr unsigned kOneMutationIn = 4;
constexpr unsigned kOneNumberIn = 3;
constexpr unsigned kOneOtherNumberIn = 16;  // Rare, since most members refuse them.

QByteArray WithEdgeNumbers(std::string_view json, std::minstd_rand& random) {
  QByteArray changed;
  for (std::size_t at = 0; at < json.size();) {
    changed += json[at++];
    if (!changed.endsWith(':')) continue;
    const std::size_t number_end = json.find_first_not_of("0123456789+-.e", at);
    if (number_end == at || random() % kOneNumberIn != 0) continue;
    const auto& numbers = random() % kOneOtherNumberIn == 0 ? kOtherNumbers : kWholeNumbers;
    changed += numbers[random() % std::size(numbers)];
    at = number_end;
  }
  return changed;
}

}  // namespace
}  // namespace korvel

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t max_size);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % korvel::kOneMutationIn == 0) {
    const QByteArray changed = korvel::WithEdgeNumbers({data, size}, random);
    const auto new_size = static_cast<std::size_t>(changed.size());
    if (new_size > 0 && new_size <= max_size) {
      std::memcpy(data, changed.constData(), new_size);
      return new_size;
    }
  }
  return LLVMFuzzerMutate(data, size, max_size);
}
