# A window wider or taller than the game needs shows the starry backdrop to its edges, whichever way it draws.
set -euo pipefail
source tests/support/own_display.sh
source tests/support/window.sh

BACKDROP=382C73
shown=$(mktemp --suffix .png)
pixel() { convert "$shown" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1; }

for driver in software opengl; do
    RENDER_DRIVER=$driver open_game
    sleep 2
    for shape in "1200 240" "240 700"; do
        xdotool windowsize "$window" $shape
        sleep 2
        import -window "$window" "$shown"
        read -r width height <<<"$(identify -format '%w %h' "$shown")"
        # The middle of each edge, where it lies beyond a square around the middle of the window.
        for at in "1 $((height / 2))" "$((width - 2)) $((height / 2))" "$((width / 2)) 1" "$((width / 2)) $((height - 2))"; do
            read -r x y <<<"$at"
            if ((2 * x < width - height || 2 * x > width + height || 2 * y < height - width || 2 * y > height + width)) &&
                [[ $(pixel "$x" "$y") != *"#$BACKDROP"* ]]; then
                echo "with the $driver renderer, a window of $width by $height shows $(pixel "$x" "$y") at $x, $y"
                exit 1
            fi
        done
    done
    kill $game
    wait $game || true
    rm -rf "$folder"
    trap - EXIT
done
rm -f "$shown"
