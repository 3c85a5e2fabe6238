#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(zero = "true", reverse = True)]
    pub value: f64,
}
