import Korvel.Core as Game

Game.NotificationHelper {
    threeDays { title: "دلمون برات تنگ شده!"; message: "سه روزه که کلمه‌ها منتظرتن. بیا یه مرحله بازی کنیم." }
    oneWeek { title: "یک هفته گذشت!"; message: "باغ کلمه‌ها بدون تو سوت و کوره. یه سر بهمون بزن." }
    oneMonth { title: "هنوز ما رو یادته؟"; message: "مرحله‌ها و سکه‌هات سر جاشونن. برگرد و ادامه بده!" }
}
