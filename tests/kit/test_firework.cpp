// The firework burst, driven by update(dt) and drawn into a picture.

#include "games/kit/firework_component.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {
// Casts each child of the effect to a particle; a child of any other type comes back as null,
// which the burst test rejects with QVERIFY(particle).
std::vector<FireworkParticle*> particlesOf(FireworkEffect& effect)
{
    std::vector<FireworkParticle*> found;
    for (int i = 0; i < effect.children().size(); ++i)
        found.push_back(dynamic_cast<FireworkParticle*>(&effect.children().at(i)));
    return found;
}

bool inPalette(QColor color)
{
    // The alpha is forced opaque before comparing, so a particle that has faded still matches the
    // palette entry it was drawn from.
    color.setAlpha(255);
    for (QRgb entry : FireworkParticle::kStyle.palette)
        if (QColor::fromRgba(entry) == color)
            return true;
    return false;
}
} // namespace

class TestFirework : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void burstHasTwentyDotsAtTheOriginFlyingAt160To240()
    {
        // A fixed seed gives the same burst each run. The effect keeps the position and size it
        // was given, and every particle starts at the effect's own origin as a 12-px box anchored
        // at its centre, at full life, with a speed of at least 160 and below 240.
        FireworkEffect effect(pyrix::Vec2(100, 50), pyrix::Vec2(30, 30), {.seed = 7});
        QCOMPARE(effect.position().x(), 100.0);
        QCOMPARE(effect.size().x(), 30.0);
        const auto particles = particlesOf(effect);
        QCOMPARE(int(particles.size()), FireworkEffect::kParticleCount);
        for (FireworkParticle* particle : particles) {
            QVERIFY(particle);
            QCOMPARE(particle->position().x(), 0.0);
            QCOMPARE(particle->size().x(), 12.0);
            QCOMPARE(particle->anchor(), pyrix::Anchor::center);
            const double speed = std::hypot(particle->velocity.x(), particle->velocity.y());
            QVERIFY2(speed >= 160 && speed < 240, qPrintable(QString::number(speed)));
            QVERIFY(inPalette(particle->paint.color()));
            QCOMPARE(particle->life, 1.0);
        }
    }

    void oneUpdateMovesWithTheOldVelocityThenFallsAndFades()
    {
        // Worked numbers for one 0.1 s update: the position moves by the velocity it had before
        // the update (120 × 0.1 = 12, −60 × 0.1 = −6), then the vertical velocity rises by 30 (−60
        // → −30), and life drops by 0.15 to 0.85, which the colour's alpha follows.
        FireworkParticle particle(pyrix::Vec2(120, -60), Qt::red);
        particle.update(0.1);
        QCOMPARE(particle.position().x(), 12.0);
        QCOMPARE(particle.position().y(), -6.0);
        QCOMPARE(particle.velocity.y(), -30.0);
        QVERIFY(qFuzzyCompare(particle.life, 0.85));
        QVERIFY(qFuzzyCompare(particle.paint.color().alphaF(), 0.85f));
    }

    void removedOnItsFortiethUpdateAtSixtyTicksASecond()
    {
        FireworkEffect effect(pyrix::Vec2(0, 0), pyrix::Vec2(0, 0), {.seed = 1});
        // The particle is held through a shared pointer so it can still be read after the effect
        // has let it go.
        auto particle = std::dynamic_pointer_cast<FireworkParticle>(effect.children().ptrAt(0));
        QVERIFY(particle);
        int removedAt = 0;
        // Stops on the first tick the particle is gone; 45 only bounds the loop if it is never
        // removed.
        for (int tick = 1; tick <= 45 && !removedAt; ++tick) {
            particle->update(1.0 / 60);
            if (!effect.children().contains(*particle))
                removedAt = tick;
        }
        QCOMPARE(removedAt, 40);
        QCOMPARE(particle->life, 0.0);
        QCOMPARE(effect.children().size(), FireworkEffect::kParticleCount - 1); // the effect itself stays
    }

    void alphaHoldsUntilTheFirstUpdateThenLifeIsTheOpacity()
    {
        // The alpha option sets the colour's alpha when the particle is made; the first update
        // replaces it with life, 1 − 0.025 = 0.975, so the option does not scale the fade.
        FireworkEffect effect(pyrix::Vec2(0, 0), pyrix::Vec2(0, 0), {.alpha = 0.7, .seed = 3});
        FireworkParticle* particle = particlesOf(effect).front();
        QVERIFY(std::abs(particle->paint.color().alphaF() - 0.7) < 1e-3);
        particle->update(1.0 / 60);
        QVERIFY(std::abs(particle->paint.color().alphaF() - 0.975) < 1e-3);
    }

    void dotIsADiscOfRadiusSixAroundTheBoxCorner()
    {
        FireworkParticle particle(pyrix::Vec2(0, 0), QColor(0, 0, 255));
        particle.setPosition(pyrix::Vec2(20, 20));
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter canvas(&image);
        particle.renderTree(canvas);
        canvas.end();
        // The anchor puts the box's top-left at (14, 14): the disc is centred there.
        QCOMPARE(image.pixel(14, 14), qRgb(0, 0, 255));
        // With a 12-px box the disc's radius is 6: (14, 9) lies 5 above the centre and is painted,
        // (14, 6) lies 8 above and is not, and the given position (20, 20) is about 8.5 from the
        // centre, outside the disc.
        QCOMPARE(image.pixel(14, 9), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(14, 6), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(20, 20), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestFirework)
#include "test_firework.moc"
