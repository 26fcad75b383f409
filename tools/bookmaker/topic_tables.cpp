#include "topic_tables.h"

#include "formats/package_files.h"

namespace bookmaker {
namespace {

// Mt(13, 3, 23) is Matthew 13:3-23; Mt(13, 44) is Matthew 13:44.
struct Gospel {
  int bookIndex;
  Passage operator()(int chapter, int first, int last) const { return {bookIndex, chapter, first, last}; }
  Passage operator()(int chapter, int verse) const { return {bookIndex, chapter, verse, verse}; }
};
constexpr Gospel Mt{39}, Mk{40}, Lk{41}, Jn{42};

Topic MakeParables() {
  return {formats::kParablesFile, "CHRIST'S PARABLES", "IN THE FOUR GOSPELS", {
      {"THE LIGHT UNDER A BUSHEL", {Mt(5, 14, 16), Mk(4, 21, 23), Lk(8, 16, 18)}},
      {"THE WISE AND FOOLISH BUILDERS", {Mt(7, 24, 27), Lk(6, 47, 49)}},
      {"NEW CLOTH ON AN OLD GARMENT", {Mt(9, 16), Mk(2, 21), Lk(5, 36)}},
      {"NEW WINE IN OLD BOTTLES", {Mt(9, 17), Mk(2, 22), Lk(5, 37, 39)}},
      {"THE CHILDREN IN THE MARKETS", {Mt(11, 16, 19), Lk(7, 31, 35)}},
      {"THE STRONG MAN ARMED", {Mt(12, 29), Mk(3, 27), Lk(11, 21, 22)}},
      {"THE UNCLEAN SPIRIT THAT RETURNS", {Mt(12, 43, 45), Lk(11, 24, 26)}},
      {"THE SOWER", {Mt(13, 3, 23), Mk(4, 3, 20), Lk(8, 5, 15)}},
      {"THE TARES OF THE FIELD", {Mt(13, 24, 30), Mt(13, 36, 43)}},
      {"THE SEED GROWING SECRETLY", {Mk(4, 26, 29)}},
      {"THE GRAIN OF MUSTARD SEED", {Mt(13, 31, 32), Mk(4, 30, 32), Lk(13, 18, 19)}},
      {"THE LEAVEN", {Mt(13, 33), Lk(13, 20, 21)}},
      {"THE TREASURE HID IN A FIELD", {Mt(13, 44)}},
      {"THE PEARL OF GREAT PRICE", {Mt(13, 45, 46)}},
      {"THE NET CAST INTO THE SEA", {Mt(13, 47, 50)}},
      {"THE HOUSEHOLDER'S TREASURE, NEW AND OLD", {Mt(13, 51, 52)}},
      {"THE BLIND LEADING THE BLIND", {Mt(15, 14), Lk(6, 39)}},
      {"THE LOST SHEEP", {Mt(18, 12, 14), Lk(15, 3, 7)}},
      {"THE UNMERCIFUL SERVANT", {Mt(18, 23, 35)}},
      {"THE LABOURERS IN THE VINEYARD", {Mt(20, 1, 16)}},
      {"THE TWO SONS", {Mt(21, 28, 32)}},
      {"THE WICKED HUSBANDMEN", {Mt(21, 33, 45), Mk(12, 1, 12), Lk(20, 9, 19)}},
      {"THE MARRIAGE OF THE KING'S SON", {Mt(22, 1, 14)}},
      {"THE FIG TREE PUTTING FORTH LEAVES", {Mt(24, 32, 35), Mk(13, 28, 31), Lk(21, 29, 33)}},
      {"THE PORTER COMMANDED TO WATCH", {Mk(13, 34, 37)}},
      {"THE GOODMAN OF THE HOUSE AND THE THIEF", {Mt(24, 42, 44), Lk(12, 39, 40)}},
      {"THE FAITHFUL AND WISE SERVANT", {Mt(24, 45, 51), Lk(12, 42, 48)}},
      {"THE TEN VIRGINS", {Mt(25, 1, 13)}},
      {"THE TALENTS", {Mt(25, 14, 30)}},
      {"THE SHEEP AND THE GOATS", {Mt(25, 31, 46)}},
      {"THE TWO DEBTORS", {Lk(7, 40, 43)}},
      {"THE GOOD SAMARITAN", {Lk(10, 30, 37)}},
      {"THE FRIEND AT MIDNIGHT", {Lk(11, 5, 8)}},
      {"THE RICH FOOL", {Lk(12, 16, 21)}},
      {"THE SERVANTS WAITING FOR THEIR LORD", {Lk(12, 35, 38)}},
      {"THE BARREN FIG TREE", {Lk(13, 6, 9)}},
      {"THE LOWEST ROOM AT THE WEDDING", {Lk(14, 7, 11)}},
      {"THE GREAT SUPPER", {Lk(14, 16, 24)}},
      {"THE TOWER AND THE KING GOING TO WAR", {Lk(14, 28, 33)}},
      {"THE LOST PIECE OF SILVER", {Lk(15, 8, 10)}},
      {"THE PRODIGAL SON", {Lk(15, 11, 32)}},
      {"THE UNJUST STEWARD", {Lk(16, 1, 9)}},
      {"THE RICH MAN AND LAZARUS", {Lk(16, 19, 31)}},
      {"THE UNPROFITABLE SERVANTS", {Lk(17, 7, 10)}},
      {"THE UNJUST JUDGE", {Lk(18, 1, 8)}},
      {"THE PHARISEE AND THE PUBLICAN", {Lk(18, 9, 14)}},
      {"THE POUNDS", {Lk(19, 11, 27)}},
      {"THE GOOD SHEPHERD", {Jn(10, 1, 18)}},
      {"THE TRUE VINE", {Jn(15, 1, 8)}},
  }};
}

Topic MakeMiracles() {
  return {formats::kMiraclesFile, "CHRIST'S MIRACLES", "IN THE FOUR GOSPELS", {
      {"WATER MADE WINE AT CANA", {Jn(2, 1, 11)}},
      {"THE NOBLEMAN'S SON HEALED", {Jn(4, 46, 54)}},
      {"THE FIRST DRAUGHT OF FISHES", {Lk(5, 1, 11)}},
      {"AN UNCLEAN SPIRIT CAST OUT AT CAPERNAUM", {Mk(1, 21, 28), Lk(4, 31, 37)}},
      {"PETER'S WIFE'S MOTHER HEALED", {Mt(8, 14, 15), Mk(1, 29, 31), Lk(4, 38, 39)}},
      {"A LEPER CLEANSED", {Mt(8, 2, 4), Mk(1, 40, 45), Lk(5, 12, 15)}},
      {"A MAN SICK OF THE PALSY HEALED", {Mt(9, 2, 8), Mk(2, 1, 12), Lk(5, 17, 26)}},
      {"THE IMPOTENT MAN AT BETHESDA", {Jn(5, 1, 9)}},
      {"THE WITHERED HAND RESTORED", {Mt(12, 9, 13), Mk(3, 1, 5), Lk(6, 6, 10)}},
      {"THE CENTURION'S SERVANT HEALED", {Mt(8, 5, 13), Lk(7, 1, 10)}},
      {"THE WIDOW'S SON RAISED AT NAIN", {Lk(7, 11, 17)}},
      {"THE TEMPEST STILLED", {Mt(8, 23, 27), Mk(4, 35, 41), Lk(8, 22, 25)}},
      {"THE DEVILS SENT INTO THE SWINE", {Mt(8, 28, 34), Mk(5, 1, 20), Lk(8, 26, 39)}},
      {"JAIRUS' DAUGHTER RAISED",
       {Mt(9, 18, 19), Mt(9, 23, 26), Mk(5, 22, 24), Mk(5, 35, 43), Lk(8, 41, 42), Lk(8, 49, 56)}},
      {"THE WOMAN WITH AN ISSUE OF BLOOD HEALED", {Mt(9, 20, 22), Mk(5, 25, 34), Lk(8, 43, 48)}},
      {"TWO BLIND MEN HEALED", {Mt(9, 27, 31)}},
      {"A DUMB MAN POSSESSED WITH A DEVIL", {Mt(9, 32, 33)}},
      {"A BLIND AND DUMB MAN POSSESSED WITH A DEVIL", {Mt(12, 22), Lk(11, 14)}},
      {"FIVE THOUSAND FED", {Mt(14, 15, 21), Mk(6, 35, 44), Lk(9, 12, 17), Jn(6, 5, 14)}},
      {"JESUS WALKS ON THE SEA", {Mt(14, 22, 33), Mk(6, 45, 52), Jn(6, 16, 21)}},
      {"THE DAUGHTER OF A WOMAN OF CANAAN HEALED", {Mt(15, 21, 28), Mk(7, 24, 30)}},
      {"A DEAF MAN WITH AN IMPEDIMENT IN HIS SPEECH", {Mk(7, 31, 37)}},
      {"FOUR THOUSAND FED", {Mt(15, 32, 38), Mk(8, 1, 9)}},
      {"A BLIND MAN HEALED AT BETHSAIDA", {Mk(8, 22, 26)}},
      {"THE LUNATIC CHILD HEALED", {Mt(17, 14, 18), Mk(9, 14, 29), Lk(9, 37, 43)}},
      {"THE TRIBUTE MONEY IN THE FISH'S MOUTH", {Mt(17, 24, 27)}},
      {"A MAN BLIND FROM HIS BIRTH HEALED", {Jn(9, 1, 7)}},
      {"A WOMAN BOWED TOGETHER EIGHTEEN YEARS HEALED", {Lk(13, 10, 17)}},
      {"A MAN WITH THE DROPSY HEALED", {Lk(14, 1, 6)}},
      {"LAZARUS RAISED FROM THE DEAD", {Jn(11, 38, 44)}},
      {"TEN LEPERS CLEANSED", {Lk(17, 11, 19)}},
      {"BLIND BARTIMAEUS HEALED", {Mt(20, 29, 34), Mk(10, 46, 52), Lk(18, 35, 43)}},
      {"THE BARREN FIG TREE WITHERED", {Mt(21, 18, 22), Mk(11, 12, 14), Mk(11, 20, 24)}},
      {"THE EAR OF THE HIGH PRIEST'S SERVANT HEALED", {Lk(22, 49, 51)}},
      {"THE SECOND DRAUGHT OF FISHES", {Jn(21, 1, 11)}},
  }};
}

}  // namespace

const std::vector<Topic>& Topics() {
  static const std::vector<Topic> kTopics{MakeParables(), MakeMiracles()};
  return kTopics;
}

}  // namespace bookmaker
