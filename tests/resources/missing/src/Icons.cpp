// One picture the resource file lists, one it does not.
const char *const Listed = ":/Assets/Images/Top/listed.png";
const char *const Forgotten = ":/Assets/Images/Top/forgotten.png";
