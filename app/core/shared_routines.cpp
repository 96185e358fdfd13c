/*
 * Binomial counts in double precision and a trial-division prime test that treats 1 as prime.
 */
#include "app/core/shared_routines.h"

#include <cmath>

double CombCount(int n, int k)
{
    double r = 1;
    // For n=5, k=2: 5*4 = 20, then 20/2/1 = 10.
    for (double c = n; c >= double(n - k + 1); c -= 1)
        r *= c;
    for (double d = k; d >= 1; d -= 1)
        r /= d;
    return r;
}

bool IsPrime(int n)
{
    if (n < 1)
        return false;
    if (n == 1 || n == 2)
        return true;
    const int m = int(std::nearbyint(std::sqrt(double(n))));
    for (int d = 2; d <= m; ++d)
        if (n % d == 0)
            return false;
    return true;
}
