# Every level file is what its plan says.
set -euo pipefail
scripts/make-levels --check

# A cell holds one fruit, so a plan that puts two on one is refused, with the cell and both fruit.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf '// Two on one.\nA = 4 coconut\n\ngrid\n...\n.A.\n' >"$folder/two.plan"
if said=$(scripts/make-levels "$folder/two.plan" 2>&1) || [[ $said != *"two.plan: cell 1,1 holds lemon and coconut"* ]]; then
    echo "expected the plan refused but got '$said'"
    exit 1
fi
