#!/bin/bash
# The last lines of `make test`: one line per step (what ran, passed, failed) from
# the ctest logs, the failed tests by name, and a status that fails when any did.
# Arguments: name=logfile for each step, in the order they ran.
status=0
passed_all=0
failed_all=0
echo
echo "==== test summary ===="
for step in "$@"; do
    name=${step%%=*}
    log=${step#*=}
    if [ ! -s "$log" ]; then
        printf '%-12s not run: its build failed (see above)\n' "$name:"
        status=1
        continue
    fi
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
    if [ -z "$line" ]; then
        printf '%-12s did not finish (see above)\n' "$name:"
        status=1
        continue
    fi
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    printf '%-12s %d ran, %d passed, %d failed\n' "$name:" "$total" $((total - failed)) "$failed"
    passed_all=$((passed_all + total - failed))
    failed_all=$((failed_all + failed))
    if [ "$failed" -ne 0 ]; then
        status=1
        sed -n '/The following tests FAILED:/,/^$/p' "$log" | grep -E '^\s+[0-9]+ - ' | sed 's/^\s*/              /'
    fi
done
[ $status = 0 ] && echo "all passed" || echo "FAILED"
echo "total: $passed_all passed, $failed_all failed"
exit $status
