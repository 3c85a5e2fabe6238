#[derive(KestrionAvroDecode)]
pub struct Row {
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(max = 1e3, min = -inf)]
    pub value: f64,
}
