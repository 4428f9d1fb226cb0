// A file that .clang-format would write otherwise: the format check must name it.
int  planted( int a ){return a;}
