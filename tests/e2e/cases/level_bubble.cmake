# In a driving level the mentor's greeting shows at the bottom of the screen, between the
# steering pad and the buttons, off the vehicle and the work Pim does in it.
rumbler_e2e(level_bubble_at_the_bottom --headless --scene DriveCar --node 1 --seed 1 --seconds 2 --data-dir @WORK@/data
            CHECK state:tutorial.bubble.shown=true state:tutorial.bubble.atTheBottom=true)
